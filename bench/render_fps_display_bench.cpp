// Frames per second of the windowed game at 1280x720 in the levels a player drives, on both
// presets, through the whole game loop (input, physics, components, drawing), uncapped. Each
// iteration is one frame; "fps" is the figure to read. After the timed frames, a few more are
// drawn waiting for each pass to finish, and the mean milliseconds of each part of the frame
// are reported: sync (mirroring the scene, building the interface), scene (the 3D view),
// minimap, mirror (in the cockpit runs, with the rear-view mirror switched on), upscale (the
// low preset's stretch of its smaller scene over the window), interface and present (the
// swap). "cpu_ms" is the processor time of a frame on all threads. The night runs stop the
// clock at midnight with the dipped beam on: street lamps and headlights all lit, the most the
// shaders compute. Run it under Xvfb;
// scripts/render-fps.sh runs it with all cores and with two pinned cores (LP_NUM_THREADS=2), as a
// slow phone would draw.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "LevelBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ui/InputField.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameProfile.h"
#include "engine/platform/OgreRenderer.h"
#include "instruments/LightingManager.h"
#include "instruments/SimpleActivatorMenu.h"
#include "missions/LevelCityScript.h"
#include "scenes/levels/CityLevel.h"
#include "scenes/levels/ExplorationCity.h"
#include "scenes/levels/OffRoadScene.h"
#include "scenes/levels/TestDrive.h"
#include "vehicle/CircuitDriver.h"
#include "vehicle/DriverSeat.h"
#include "vehicle/LightsController.h"
#include "vehicle/WaypointCircuit.h"
#include "vehicle/mirror.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
// Frames drawn before measuring: shaders are made and caches filled on the first frames.
constexpr int kWarmUpFrames = 60;
constexpr int kSplitFrames = 120;
// The race's countdown and its start: the pack is under way by then.
constexpr int kRaceWarmUpFrames = 600;
// Frames the track race may take to start and show its laps panel.
constexpr int kLapsPanelFrames = 120;

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The timed frames, with the frame rate and the processor time each frame took on all of the
// process's threads (the rasteriser's too): on a machine shared with other work, that figure
// moves far less than the frame rate does.
void timeFrames(benchmark::State& state, engine::Application& app) {
    const double cpuStart = processCpuSeconds();
    for (auto _ : state) app.step();
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["cpu_ms"] =
        (processCpuSeconds() - cpuStart) * 1e3 / double(std::max<int64_t>(1, state.iterations()));
}

void reportSplit(benchmark::State& state, engine::Application& app) {
    engine::FrameProfile& profile = app.renderer().profile();
    profile.setFinishEachPass(true);
    profile.reset();
    for (int i = 0; i < kSplitFrames; ++i) app.step();
    for (const engine::PassTime& part : profile.average())
        state.counters[part.name] = part.milliseconds;
}

// From the chase view, or from the cockpit with the rear-view mirror switched on, or from the
// chase view at night.
enum class View { Chase, CockpitWithMirror, ChaseAtNight };
constexpr int kCockpitView = 3;  // the fourth view the view button steps to

// As the view and mirror buttons do: the cockpit view, the mirror in the car and its picture.
void showCockpitAndMirror(engine::World& world) {
    if (auto* views = world.scene().findComponent<SimpleActivatorMenu>())
        for (int i = 0; i < kCockpitView; ++i) views->NextCamera();
    for (engine::Component* c : world.scene().components())
        if (auto* shows = dynamic_cast<mirror*>(c)) shows->MirrorShow();
}

// As the clock and the light switch do: midnight, the clock stopped, the dipped beam on.
void makeMidnightWithHeadlights(engine::World& world) {
    if (auto* clock = world.scene().findComponent<LightingManager>()) {
        clock->TimeSpeed = 0.0f;
        clock->TimeOfDay = 0.0f;
    }
    if (auto* switches = world.scene().findComponent<LightsController>()) switches->LowBeam();
}

// city: the stage's "City". The city plays hide and seek 2, the mission that checks the most
// each frame; the exploration city its mission; the mountain is driven free, as its mission
// freezes the level after a minute.
void drawLevel(benchmark::State& state, const char* level, const char* preset, View view,
               int city) {
    engine::LaunchOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.preset = preset;
    options.scene = level;
    LevelBench bench(options);
    bench.world().keys().setInt("CityTrack", 1);
    bench.world().keys().setInt("City", city);
    if (!bench.loaded()) {
        state.SkipWithError("no such level");
        return;
    }
    engine::Application app(bench.world(), bench.options());
    for (int i = 0; i < kWarmUpFrames; ++i) app.step();
    if (view == View::CockpitWithMirror) showCockpitAndMirror(bench.world());
    if (view == View::ChaseAtNight) makeMidnightWithHeadlights(bench.world());
    for (int i = 0; i < kWarmUpFrames; ++i) app.step();
    timeFrames(state, app);
    reportSplit(state, app);
}

// The city's track race under way: 99 laps confirmed, the countdown over, the opponents on
// their drivers and the player's car driven round by the same driver, the pack in view.
void drawRace(benchmark::State& state, const char* preset) {
    engine::LaunchOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.preset = preset;
    options.scene = kCityScene;
    LevelBench bench(options);
    bench.world().keys().setInt("CityTrack", 2);
    bench.world().keys().setInt("OpCar", 2);
    if (!bench.loaded()) {
        state.SkipWithError("no such level");
        return;
    }
    engine::Application app(bench.world(), bench.options());
    app.step();
    engine::Scene& scene = bench.world().scene();
    auto& mission = *scene.findComponent<LevelCityScript>();
    // Laps confirmed before the mission has started would be asked for again.
    for (int i = 0; i < kLapsPanelFrames && !mission.RaceStart->activeInHierarchy(); ++i)
        app.step();
    mission.LapsInput->setText("99");
    mission.RaceSet();
    engine::GameObject& car = *scene.findWithTag("Player");
    auto& autopilot = car.addComponent<CircuitDriver>();
    autopilot.circuit = scene.findComponent<WaypointCircuit>();
    autopilot.seatsItself = false;
    autopilot.waitForRaceStart = false;
    car.getComponent<DriverSeat>()->setDriver(&autopilot);
    for (int i = 0; i < kRaceWarmUpFrames; ++i) app.step();
    if (mission.RaceStart->activeInHierarchy() || bench.world().time().timeScale == 0.0f) {
        state.SkipWithError("the race did not start");
        return;
    }
    timeFrames(state, app);
    reportSplit(state, app);
}

// Each run a few seconds of real time, read in milliseconds a frame.
void timedInMilliseconds(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
}

}  // namespace

BENCHMARK_CAPTURE(drawRace, track_race_low, "low")->Apply(timedInMilliseconds);
BENCHMARK_CAPTURE(drawLevel, test_drive_low, kTestDriveScene, "low", View::Chase, 0)
    ->Apply(timedInMilliseconds);
BENCHMARK_CAPTURE(drawLevel, test_drive_high, kTestDriveScene, "high", View::Chase, 0)
    ->Apply(timedInMilliseconds);
BENCHMARK_CAPTURE(drawLevel, test_drive_low_night, kTestDriveScene, "low", View::ChaseAtNight, 0)
    ->Apply(timedInMilliseconds);
BENCHMARK_CAPTURE(drawLevel, test_drive_high_night, kTestDriveScene, "high", View::ChaseAtNight, 0)
    ->Apply(timedInMilliseconds);
BENCHMARK_CAPTURE(drawLevel, test_drive_low_cockpit, kTestDriveScene, "low",
                  View::CockpitWithMirror, 0)
    ->Apply(timedInMilliseconds);
BENCHMARK_CAPTURE(drawLevel, test_drive_high_cockpit, kTestDriveScene, "high",
                  View::CockpitWithMirror, 0)
    ->Apply(timedInMilliseconds);
BENCHMARK_CAPTURE(drawLevel, city_low, kCityScene, "low", View::Chase, 2)
    ->Apply(timedInMilliseconds);
BENCHMARK_CAPTURE(drawLevel, city_high, kCityScene, "high", View::Chase, 2)
    ->Apply(timedInMilliseconds);
BENCHMARK_CAPTURE(drawLevel, city_low_night, kCityScene, "low", View::ChaseAtNight, 2)
    ->Apply(timedInMilliseconds);
BENCHMARK_CAPTURE(drawLevel, exploration_city_low, kExplorationCity, "low", View::Chase, 1)
    ->Apply(timedInMilliseconds);
BENCHMARK_CAPTURE(drawLevel, off_road_low, kOffRoadScene, "low", View::Chase, 0)
    ->Apply(timedInMilliseconds);
