#pragma once

#include <string_view>

namespace engine {

// The application's version text as the build gives it ("0.1.0"), from the project version.
std::string_view applicationVersion();

}  // namespace engine
