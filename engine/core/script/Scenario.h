#pragma once

#include <string>
#include <vector>

#include "engine/core/script/ScenarioCommand.h"

namespace engine {

// One command of a scenario, read and checked, with where it was written.
struct ScenarioStep {
    int line = 0;
    std::string text;  // the line as written, for messages
    ScenarioAction action;
};

// A scenario read from a file: its steps in order.
struct Scenario {
    std::string name;  // the file, as messages name it
    std::vector<ScenarioStep> steps;
};

}  // namespace engine
