#pragma once

#include <string>
#include <string_view>

namespace engine {

// Opens a web page in the system's browser through SDL, never through a shell. Only http and
// https addresses are opened. Returns an empty text, or why it could not.
std::string openInBrowser(std::string_view address);

}  // namespace engine
