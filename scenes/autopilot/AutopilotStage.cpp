/*
 * Holds one table that ties each stage to its name, its scene, the two menu keys that select it
 * and the lines that play it. Lookups by enum or by name scan that table, and the scenario text is
 * put together from a single row. A stage's name therefore serves both ways: the text written here
 * contains an "autopilot" line whose name is looked up here again when it is read.
 */
#include "scenes/autopilot/AutopilotStage.h"

#include <array>

namespace {

// The stage menu's stages, as "CityTrack" numbers them, and the scenes they load.
constexpr int kDragStage = 0, kCityStage = 1, kTrackStage = 2, kBavarianStage = 3,
              kOffRoadStage = 4;
constexpr int kDragScene = 2, kCityScene = 3, kBavarianScene = 4, kOffRoadScene = 5;

struct StageKeys {
    int stage;   // "CityTrack"
    int choice;  // "City": the mission, or for the races the opponent
};

struct StageEntry {
    AutopilotStageInfo info;
    StageKeys keys;
};

// The city missions end on their own result; a mission that pays waits for the coins.
constexpr std::string_view kCityMissionPlay = "wait-until Coins > 10000 900\n";

// The rows may stand in any order, but the size must match their number: a spare row would be
// zero-filled and bring an empty name into the lookups and the list. Each play text ends its own
// last line.
constexpr std::array<StageEntry, 9> kStages{{
    {{AutopilotStage::DragRace, "drag-race", kDragScene,
      "tap DrivingControls/GearSelector/GearS\n"  // sport: the gears held longer
      "wait-until DragTimerPlayer > 0 60\n"
      "wait 2\n"},
     {kDragStage, 0}},
    {{AutopilotStage::FreeRoam, "free-roam", kCityScene, "wait 120\n"}, {kCityStage, 0}},
    {{AutopilotStage::HideAndSeek1, "hide-and-seek-1", kCityScene, kCityMissionPlay},
     {kCityStage, 1}},
    {{AutopilotStage::HideAndSeek2, "hide-and-seek-2", kCityScene, kCityMissionPlay},
     {kCityStage, 2}},
    {{AutopilotStage::FuelBurner, "fuel-burner", kCityScene, kCityMissionPlay}, {kCityStage, 3}},
    {{AutopilotStage::LightningFast, "lightning-fast", kCityScene, kCityMissionPlay},
     {kCityStage, 4}},
    {{AutopilotStage::TrackRace, "track-race", kCityScene,
      "tap LapsEntry/RaceStart/Race\n"
      "wait-until Coins > 10000 400\n"},
     {kTrackStage, 0}},
    {{AutopilotStage::SpeedLimit, "speed-limit", kBavarianScene, "wait-until Coins > 10000 1500\n"},
     {kBavarianStage, 1}},
    {{AutopilotStage::HighestPoint, "highest-point", kOffRoadScene,
      "wait-until Coins > 10000 80\n"},
     {kOffRoadStage, 1}},
}};

// A stage without a row falls back to the first one, drag-race, so a new enum value needs a row
// too.
const StageEntry& entryOf(AutopilotStage stage) {
    for (const StageEntry& e : kStages)
        if (e.info.stage == stage) return e;
    return kStages.front();
}

}  // namespace

const AutopilotStageInfo& autopilotStageInfo(AutopilotStage stage) {
    return entryOf(stage).info;
}

std::optional<AutopilotStage> findAutopilotStage(std::string_view name) {
    for (const StageEntry& e : kStages)
        if (e.info.name == name) return e.info.stage;
    return std::nullopt;
}

std::string autopilotStageNames() {
    std::string names;
    for (const StageEntry& e : kStages) {
        if (!names.empty()) names += ", ";
        names += e.info.name;
    }
    return names;
}

std::string autopilotScenario(AutopilotStage stage) {
    const StageEntry& e = entryOf(stage);
    // The keys come before the scene line so that the scene loads with them already set, and the
    // autopilot line after it because it checks which scene is running. For hide-and-seek-1 this
    // gives CityTrack 1, City 1, scene 3.
    return "set StageFirst int 1\n"  // the first stage's tutorial read
           "set CityTrack int " +
           std::to_string(e.keys.stage) + "\nset City int " + std::to_string(e.keys.choice) +
           "\nscene " + std::to_string(e.info.scene) + "\nautopilot " + std::string(e.info.name) +
           "\n" + std::string(e.info.play);
}
