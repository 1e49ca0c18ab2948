#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/script/ScenarioCommand.h"

namespace engine {

// The commands a scenario may use, by name: the standard ones and any the game adds to them.
// Adding one is all a new command needs: the reader, the runner and --help take it from here.
class ScenarioCommands {
  public:
    // A command of the same name is replaced.
    void add(ScenarioCommand command);
    const ScenarioCommand* find(std::string_view name) const;
    // In the order they were added.
    std::vector<std::string> names() const;
    // One line a command, its usage then what it does, in the order they were added.
    std::string help() const;

  private:
    std::vector<ScenarioCommand> commands_;
};

}  // namespace engine
