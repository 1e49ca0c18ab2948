#pragma once

#include "engine/core/script/ScenarioCommands.h"

namespace engine {

// The commands every scenario can use: scenes, keys, fingers on widgets, steering, keyboard
// keys, waits in game time, expectations, screenshots and the run's speed. They know nothing of
// the game beyond what a scenario names; a game adds its own commands to this table.
ScenarioCommands standardScenarioCommands();

}  // namespace engine
