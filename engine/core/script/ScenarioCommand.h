#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class ScenarioArgs;
class ScenarioContext;

// What one line of a scenario does when its turn comes. It may run frames (a wait, a press
// that a frame delivers) or none (setting a key). It throws ScenarioFailure to stop the run.
using ScenarioAction = std::function<void(ScenarioContext&)>;

// A command of the scenario language. Its reader checks a line's arguments before the game
// starts, so a bad number is found at once, and returns the action that does the work.
struct ScenarioCommand {
    // The name, then the arguments: "wait SECONDS"; an argument in brackets may be left out.
    std::string usage;
    std::string help;  // what it does, in a line
    std::function<ScenarioAction(const ScenarioArgs&)> read;

    std::string name() const;
    // The arguments' names, as the usage writes them, brackets removed.
    std::vector<std::string> arguments() const;
    // How many arguments a line must give: those not in brackets.
    size_t required() const;
};

}  // namespace engine
