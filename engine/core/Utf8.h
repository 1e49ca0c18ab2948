#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Text from outside (the keyboard, the key store, a file) made safe to keep and draw:
// bytes that do not form UTF-8 (stray bytes, overlong forms, surrogates, values past
// U+10FFFF, cut-off sequences) become U+FFFD. Control characters are dropped unless
// keepControls is set.
std::string sanitize(std::string_view text, bool keepControls = false);
// True when sanitize would return the text unchanged with keepControls set.
bool isValid(std::string_view text);
// Code points in valid UTF-8.
std::size_t length(std::string_view text);
// The first `count` code points of valid UTF-8.
std::string_view prefix(std::string_view text, std::size_t count);
// Removes the last code point of valid UTF-8, if any.
void popBack(std::string& text);

}  // namespace engine::utf8
