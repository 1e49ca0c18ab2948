#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input/KeyCode.h"

namespace engine {

// A key by the name it has in KeyCode, in any case ("space", "LeftArrow", "F5"); a letter or a
// digit also by itself ("A", "7"). Nothing for a name that is no key.
std::optional<KeyCode> keyCodeNamed(std::string_view name);
// Every name keyCodeNamed knows, in groups, for messages and help.
std::string keyNamesHelp();
// Each key's own name, for a hint at a slip.
std::vector<std::string> keyNames();

}  // namespace engine
