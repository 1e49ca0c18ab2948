#pragma once

#include <optional>
#include <string>
#include <string_view>

// The stages the autopilot can play to their end, named as the stage menu names them.
enum class AutopilotStage {
    DragRace,
    FreeRoam,
    HideAndSeek1,
    HideAndSeek2,  // under the city's 80 km/h
    FuelBurner,
    LightningFast,
    TrackRace,
    SpeedLimit,    // the Bavarian city explored under the speed cameras' limit
    HighestPoint,  // the off-road climb
};

struct AutopilotStageInfo {
    AutopilotStage stage;
    std::string_view name;  // "drag-race"
    int scene;              // the build index it is played in
    // The scenario lines that play it to its end once the autopilot has taken the wheel: the
    // buttons a player presses, the wait for the result.
    std::string_view play;
};

const AutopilotStageInfo& autopilotStageInfo(AutopilotStage stage);
std::optional<AutopilotStage> findAutopilotStage(std::string_view name);
// "drag-race, free-roam, ...".
std::string autopilotStageNames();

// The whole scenario that plays a stage from a fresh save to its result: the stage picked in
// the keys the main menu writes, its scene loaded, then its play lines.
std::string autopilotScenario(AutopilotStage stage);
