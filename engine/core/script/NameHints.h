#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Hints for a name typed by hand that matches nothing.

// The known name closest to the typed one if it is only a slip away (a letter or two wrong,
// missing, extra or swapped, or another letter case), else nothing.
std::optional<std::string> nearestName(std::string_view typed,
                                       const std::vector<std::string>& names);
// "A, B, C": the names, the first `most` of them, then how many more there are.
std::string listNames(const std::vector<std::string>& names, size_t most);

}  // namespace engine
