// Frames per second of the windowed game at 1280x720 on the driving test ground: the car, the
// lot, the cones and the on-screen controls, drawn by OGRE through the whole game loop
// (input, physics, components, drawing). Each iteration is one frame; the "fps" counter is the
// figure to read. Run it under Xvfb; scripts/render-fps.sh runs it with all cores and with
// two pinned cores (LP_NUM_THREADS=2), as a slow phone would draw.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/app/StartScene.h"
#include "engine/platform/Application.h"
#include "scenes/GameWorld.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
// Frames drawn before measuring: shaders are made and caches filled on the first frames.
constexpr int kWarmUpFrames = 60;
constexpr const char* kScene = "test-ground-driving";

std::string freshDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "redline-fps-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

void drawTestGround(benchmark::State& state, const char* preset) {
    engine::LaunchOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.preset = preset;
    options.scene = kScene;
    options.dataDir = freshDataDir();
    auto world = makeGameWorld(options);
    world->log().setEcho(false);
    if (!engine::loadStartScene(world->scenes(), options.scene)) {
        state.SkipWithError("no test ground");
        return;
    }
    platform::Application app(*world, options);
    for (int i = 0; i < kWarmUpFrames; ++i) app.step();
    for (auto _ : state) app.step();
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(options.dataDir);
}

}  // namespace

BENCHMARK_CAPTURE(drawTestGround, low, "low")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(4.0);
BENCHMARK_CAPTURE(drawTestGround, high, "high")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(4.0);
