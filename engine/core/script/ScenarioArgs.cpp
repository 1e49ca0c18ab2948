/*
 * Turns the words of one scenario line into checked numbers, choices and text, and words the
 * complaint when one does not fit. The typed accessors parse the text at an index and hand a bad
 * word to reject, which adds the argument's name and the word found and ends in fail, where
 * ScenarioFailure is thrown. names_ and words_ run side by side by index.
 */
#include "engine/core/script/ScenarioArgs.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/TextCase.h"
#include "engine/core/script/ScenarioFailure.h"

namespace engine {

namespace {

// "a, b or c"
std::string alternatives(std::initializer_list<std::string_view> options) {
    std::string text;
    size_t i = 0;
    for (std::string_view option : options) {
        // With three options the second follows ", " and the third, where i + 1 is 3, follows " or
        // ": "int, float or string".
        if (i > 0) text += i + 1 == options.size() ? " or " : ", ";
        text += option;
        ++i;
    }
    return text;
}

std::string shortNumber(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

}  // namespace

bool readNumber(std::string_view word, double& value) {
    // from_chars takes no leading '+', so one is stripped first.
    if (word.starts_with('+')) word.remove_prefix(1);
    if (word.empty() || word.starts_with('+')) return false;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12abc" is refused even though value already holds 12;
    // callers must look at the result first. isfinite turns away "inf" and "nan", which from_chars
    // accepts.
    return error == std::errc() && end == word.data() + word.size() && std::isfinite(value);
}

ScenarioArgs::ScenarioArgs(std::vector<std::string> names, std::vector<ScenarioWord> words,
                           ScenarioSettings settings)
    : names_(std::move(names)), words_(std::move(words)), settings_(settings) {}

void ScenarioArgs::fail(std::string message) {
    throw ScenarioFailure(std::move(message));
}

// An argument that is a choice of words ("down|up") is named by what it may be; one that may
// also be a word ("N|max") by its first name.
void ScenarioArgs::reject(size_t i, std::string_view what, std::string_view hint) const {
    std::string found = ", not \"" + text(i) + "\"";
    if (!hint.empty()) found += " (" + std::string(hint) + ")";
    std::string name = i < names_.size() ? names_[i] : "word " + std::to_string(i + 1);
    // "down|up" is all lower case and gives "expected down or up, not ..."; "N|max" has a capital
    // and goes on to "N must be ...".
    if (name.find('|') != std::string::npos && name == lowerCase(name))
        fail("expected " + std::string(what) + found);
    fail(name.substr(0, name.find('|')) + " must be " + std::string(what) + found);
}

double ScenarioArgs::number(size_t i) const {
    double value = 0.0;
    if (quoted(i) || !readNumber(text(i), value)) reject(i, "a number");
    return value;
}

double ScenarioArgs::atLeast(size_t i, double least) const {
    double value = number(i);
    if (value < least) reject(i, shortNumber(least) + " or more");
    return value;
}

double ScenarioArgs::between(size_t i, double least, double most) const {
    double value = number(i);
    if (value < least || value > most)
        reject(i, "from " + shortNumber(least) + " to " + shortNumber(most));
    return value;
}

std::int32_t ScenarioArgs::integer(size_t i) const {
    std::string_view word = text(i);
    if (word.starts_with('+')) word.remove_prefix(1);
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // 3000000000 sets error because it overflows, and "1.5" stops at the point, short of the end;
    // both are refused, as is a quoted "5".
    if (quoted(i) || word.empty() || error != std::errc() || end != word.data() + word.size())
        reject(i, "a whole number from " +
                      std::to_string(std::numeric_limits<std::int32_t>::min()) + " to " +
                      std::to_string(std::numeric_limits<std::int32_t>::max()));
    return value;
}

size_t ScenarioArgs::choice(size_t i, std::initializer_list<std::string_view> options) const {
    size_t index = 0;
    for (std::string_view option : options) {
        if (equalIgnoringCase(text(i), option)) return index;
        ++index;
    }
    reject(i, alternatives(options));
}

}  // namespace engine
