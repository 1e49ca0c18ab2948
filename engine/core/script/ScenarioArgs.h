#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One word of a scenario line; a quoted word may hold spaces and is always text.
struct ScenarioWord {
    std::string text;
    bool quoted = false;
};

// What is known about the run while its lines are read.
struct ScenarioSettings {
    bool windowed = false;
};

// The arguments of one scenario line, after the command's name, for the command's reader.
// Each accessor checks its word and throws ScenarioFailure naming the argument as the
// command's usage does: "SECONDS must be a number, not "abc"".
class ScenarioArgs {
  public:
    // names: the arguments' names from the usage, one per word.
    ScenarioArgs(std::vector<std::string> names, std::vector<ScenarioWord> words,
                 ScenarioSettings settings);

    size_t count() const { return words_.size(); }
    const std::string& text(size_t i) const { return words_.at(i).text; }
    bool quoted(size_t i) const { return words_.at(i).quoted; }
    const ScenarioSettings& settings() const { return settings_; }

    // Any finite number, written as digits ("12", "-0.5", "1e3").
    double number(size_t i) const;
    double atLeast(size_t i, double least) const;
    double between(size_t i, double least, double most) const;
    std::int32_t integer(size_t i) const;
    // The index of the option the word is, in any case.
    size_t choice(size_t i, std::initializer_list<std::string_view> options) const;

    // Throws ScenarioFailure: "NAME must be WHAT, not "WORD" (HINT)".
    [[noreturn]] void reject(size_t i, std::string_view what, std::string_view hint = {}) const;
    // Throws ScenarioFailure with this message.
    [[noreturn]] static void fail(std::string message);

  private:
    std::vector<std::string> names_;
    std::vector<ScenarioWord> words_;
    ScenarioSettings settings_;
};

// The number a whole word spells, or nothing: "+" or "-", digits, a point, an exponent.
bool readNumber(std::string_view word, double& value);

}  // namespace engine
