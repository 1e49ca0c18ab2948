#pragma once

#include <string>
#include <string_view>

namespace engine {

// Letter case of ASCII text, for names typed by hand (keys, commands); other bytes stay as they
// are.
bool equalIgnoringCase(std::string_view a, std::string_view b);
std::string lowerCase(std::string_view text);

}  // namespace engine
