#include "scenes/levels/TestDrive.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "scenes/levels/TestGround.h"
#include "scenes/prefabs/DrivingLevel.h"

namespace {

// An evening: the clock starts at 18:00 and runs an hour a minute.
constexpr int kStartHour = 18;
constexpr float kHoursPerSecond = 1.0f / 60.0f;
// Street lamps along the left of the start straight.
constexpr int kLampCount = 6;
constexpr float kLampSpacing = 40.0f;
constexpr float kLampHeight = 6.0f;

DayNightSetup evening() {
    DayNightSetup day;
    day.startHour = kStartHour;
    day.hoursPerSecond = kHoursPerSecond;
    day.restart = true;
    for (int i = 0; i < kLampCount; ++i)
        day.lamps.push_back({-8.0f, kLampHeight, 20.0f + i * kLampSpacing});
    return day;
}

}  // namespace

void buildTestDrive(engine::Scene& scene) {
    buildTestGroundScenery(scene);
    DrivingLevelSetup setup;
    setup.day = evening();
    setup.firstStageTutorial = false;  // a workshop scene, not a stage
    buildDrivingLevel(scene, setup);
}

void registerTestDrive(engine::World& world) {
    world.scenes().registerScene(engine::SceneLoader::kNoIndex, kTestDriveScene, buildTestDrive);
}
