// Frames per second of the garage at 1280x720: the show room with the car on its stand, drawn
// by OGRE through the whole game loop of the main-menu scene. "menu" is the main menu over
// the camera turning around the car, "shop" the shop's close-up with its panels, "paint" the
// shop with its paint panel open. Each iteration is one frame; read the "fps" counter. Run it
// under Xvfb, as two pinned cores: LP_NUM_THREADS=2 taskset -c 0,1.

#include <benchmark/benchmark.h>

#include <string>

#include "LevelBench.h"
#include "engine/core/KeyStore.h"
#include "engine/core/app/BuildInfo.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameProfile.h"
#include "engine/platform/OgreRenderer.h"
#include "menus/CarMenu.h"
#include "menus/MainMenu.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
// Frames drawn before measuring: shaders are made and caches filled, the panels settle.
constexpr int kWarmUpFrames = 90;
constexpr int kSplitFrames = 120;

enum class View { Menu, Shop, Paint };

// Milliseconds of each of the renderer's passes, averaged over a run of frames.
void reportSplit(benchmark::State& state, engine::Application& app) {
    engine::FrameProfile& profile = app.renderer().profile();
    profile.setFinishEachPass(true);
    profile.reset();
    for (int i = 0; i < kSplitFrames; ++i) app.step();
    for (const engine::PassTime& part : profile.average())
        state.counters[part.name] = part.milliseconds;
}

void drawGarage(benchmark::State& state, const char* preset, View view) {
    engine::LaunchOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.preset = preset;
    options.scene = "1";
    LevelBench bench(options);
    if (!bench.loaded()) {
        state.SkipWithError("no main menu");
        return;
    }
    engine::World& world = bench.world();
    // A returning player: no first-visit panels over the garage.
    world.keys().setInt("MainMFirst", 1);
    world.keys().setInt(std::string(engine::applicationVersion()), 1);
    engine::Application app(world, bench.options());
    for (int i = 0; i < 2; ++i) app.step();
    if (view != View::Menu) world.scene().findComponent<MainMenu>()->EnterExitGarage();
    if (view == View::Paint) world.scene().findComponent<CarMenu>()->ColorSelect();
    for (int i = 0; i < kWarmUpFrames; ++i) app.step();
    for (auto _ : state) app.step();
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    reportSplit(state, app);
}

}  // namespace

BENCHMARK_CAPTURE(drawGarage, menu_low, "low", View::Menu)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(4.0);
BENCHMARK_CAPTURE(drawGarage, shop_low, "low", View::Shop)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(4.0);
BENCHMARK_CAPTURE(drawGarage, paint_low, "low", View::Paint)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(4.0);
BENCHMARK_CAPTURE(drawGarage, shop_high, "high", View::Shop)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(4.0);
