/*
 * Translates between key names and KeyCode values. keyCodeNamed tries the forms that can be
 * computed (a single letter or digit, F with a number, Alpha with a digit) and then searches the
 * table of remaining names. The two listing functions build on the same table, so a key added
 * there is recognised and listed at once.
 */
#include "engine/core/input/KeyNames.h"

#include <cctype>
#include <charconv>
#include <utility>

#include "engine/core/TextCase.h"

namespace engine {

namespace {

// Letters, digits and function keys run in order in KeyCode; the rest are named here.
constexpr std::pair<std::string_view, KeyCode> kNamedKeys[] = {
    {"Space", KeyCode::Space},
    {"Return", KeyCode::Return},
    {"KeypadEnter", KeyCode::KeypadEnter},
    {"Escape", KeyCode::Escape},
    {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},
    {"Delete", KeyCode::Delete},
    {"LeftArrow", KeyCode::LeftArrow},
    {"RightArrow", KeyCode::RightArrow},
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"LeftShift", KeyCode::LeftShift},
    {"RightShift", KeyCode::RightShift},
    {"LeftControl", KeyCode::LeftControl},
    {"RightControl", KeyCode::RightControl},
    {"LeftAlt", KeyCode::LeftAlt},
    {"RightAlt", KeyCode::RightAlt},
};
// The parser and keyNames() follow this limit, but the help text spells out F12 itself and must be
// changed along with it.
constexpr int kFunctionKeys = 12;
constexpr std::string_view kDigitPrefix = "Alpha";

// Right only while the keys counted from first are consecutive in KeyCode; a value inserted among
// them would shift the results.
KeyCode offset(KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
}

std::optional<KeyCode> letterOrDigit(std::string_view name) {
    if (name.size() != 1) return std::nullopt;
    // The cctype functions are undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    unsigned char c = static_cast<unsigned char>(name[0]);
    if (std::isalpha(c)) return offset(KeyCode::A, std::toupper(c) - 'A');
    if (std::isdigit(c)) return offset(KeyCode::Alpha0, c - '0');
    return std::nullopt;
}

std::optional<KeyCode> functionKey(std::string_view name) {
    if (name.size() < 2 || (name[0] != 'F' && name[0] != 'f')) return std::nullopt;
    int n = 0;
    auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    // The number must fill the rest of the name and lie in range: "F5" gives F1 + 4, while "F5x",
    // "F0" and "F13" are refused.
    if (error != std::errc() || end != name.data() + name.size() || n < 1 || n > kFunctionKeys)
        return std::nullopt;
    return offset(KeyCode::F1, n - 1);
}

// KeyCode's own name of a digit key: "Alpha7".
std::optional<KeyCode> alphaDigit(std::string_view name) {
    const size_t n = kDigitPrefix.size();
    // The length is tested first, which makes name[n] a valid index.
    if (name.size() != n + 1 || !equalIgnoringCase(name.substr(0, n), kDigitPrefix) ||
        !std::isdigit(static_cast<unsigned char>(name[n])))
        return std::nullopt;
    return offset(KeyCode::Alpha0, name[n] - '0');
}

}  // namespace

std::optional<KeyCode> keyCodeNamed(std::string_view name) {
    // No name fits two of these forms, so their order does not affect the result.
    if (auto key = letterOrDigit(name)) return key;
    if (auto key = functionKey(name)) return key;
    if (auto key = alphaDigit(name)) return key;
    for (const auto& [keyName, code] : kNamedKeys)
        if (equalIgnoringCase(name, keyName)) return code;
    return std::nullopt;
}

std::string keyNamesHelp() {
    std::string help = "A to Z, 0 to 9 (or Alpha0 to Alpha9), F1 to F12";
    for (const auto& [keyName, code] : kNamedKeys) help += ", " + std::string(keyName);
    return help;
}

std::vector<std::string> keyNames() {
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'Z'; ++c) names.emplace_back(1, c);
    // Digits are listed bare, as "7"; the "Alpha7" form is understood but left out here.
    for (char c = '0'; c <= '9'; ++c) names.emplace_back(1, c);
    for (int n = 1; n <= kFunctionKeys; ++n) names.push_back("F" + std::to_string(n));
    for (const auto& [keyName, code] : kNamedKeys) names.emplace_back(keyName);
    return names;
}

}  // namespace engine
