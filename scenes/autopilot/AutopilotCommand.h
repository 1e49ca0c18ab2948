#pragma once

#include "engine/core/script/ScenarioCommand.h"
#include "engine/core/script/ScenarioCommands.h"

// "autopilot STAGE": the autopilot takes the wheel of the player's car in the stage's scene
// (loaded by an earlier `scene` line) and drives from the next frame on; the lines after it
// wait for the result and check it. A stage it does not know is refused before the run; the
// wrong scene, or one without a player's car, stops the run.
engine::ScenarioCommand autopilotCommand();

// The commands of the game's scenarios: the standard ones and the autopilot.
engine::ScenarioCommands gameScenarioCommands();
