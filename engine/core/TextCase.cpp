/*
 * Folds case byte by byte through one helper, both to compare two texts and to build a lowered
 * copy.
 */
#include "engine/core/TextCase.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
char lower(char c) {
    // tolower is undefined for negative values, which a plain char may hold.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
}  // namespace

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

}  // namespace engine
