/*
 * Suggests a known name for a mistyped one by counting the edits between them, ignoring letter
 * case, and joins names into a shortened list for messages.
 */
#include "engine/core/script/NameHints.h"

#include <algorithm>

#include "engine/core/TextCase.h"

namespace engine {

namespace {

// A slip: at most this many letters, and never half the name or more.
constexpr size_t kMostSlips = 2;

// Letters to change, add, remove or swap with their neighbour to turn one name into the other.
size_t editDistance(const std::string& a, const std::string& b) {
    // d[i][j] is the cost of turning the first i letters of a into the first j letters of b.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // Two swapped neighbours count as one slip: "ab" to "ba" costs 1 here instead of 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::optional<std::string> nearestName(std::string_view typed,
                                       const std::vector<std::string>& names) {
    const std::string word = lowerCase(typed);
    std::optional<std::string> best;
    if (word.empty()) return best;
    // The limit stays below half the length: 2 letters allow no slip, 3 allow one, 5 or more allow
    // two. The empty word has already returned, so the subtraction cannot wrap.
    size_t bestDistance = std::min(kMostSlips, (word.size() - 1) / 2);
    for (const std::string& name : names) {
        size_t distance = editDistance(word, lowerCase(name));
        // The first find may equal the limit, later ones must be strictly nearer, so the earliest
        // name wins a tie.
        if (distance <= bestDistance && (!best || distance < bestDistance)) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}

std::string listNames(const std::vector<std::string>& names, size_t most) {
    std::string text;
    for (size_t i = 0; i < names.size() && i < most; ++i) text += (i ? ", " : "") + names[i];
    if (names.size() > most) text += " and " + std::to_string(names.size() - most) + " more";
    return text;
}

}  // namespace engine
