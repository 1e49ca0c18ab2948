#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/script/Scenario.h"
#include "engine/core/script/ScenarioArgs.h"

namespace engine {

class ScenarioCommands;

// What reading a scenario gave: the scenario, or every fault found in it.
struct ScenarioParse {
    Scenario scenario;
    std::vector<std::string> errors;  // "NAME:LINE: why", in line order
    bool ok() const { return errors.empty(); }
};

// Reads scenarios: one command a line, its words separated by spaces or tabs; a word in
// double quotes may hold spaces, with \" and \\ for a quote and a backslash inside; '#' outside
// quotes starts a comment to the end of the line; blank lines are skipped. Every line is checked
// against its command before anything runs.
class ScenarioParser {
  public:
    // The commands must outlive the parser.
    ScenarioParser(const ScenarioCommands& commands, ScenarioSettings settings);

    ScenarioParse parse(std::string_view text, const std::string& name) const;
    // The file's name is the scenario's name.
    ScenarioParse read(const std::filesystem::path& file) const;

  private:
    ScenarioStep readLine(const std::vector<ScenarioWord>& words, int line) const;

    const ScenarioCommands& commands_;
    ScenarioSettings settings_;
};

}  // namespace engine
