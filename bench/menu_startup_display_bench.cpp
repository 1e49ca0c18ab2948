// How soon the main menu answers a player, in the windowed game at 1280x720: from the intro's
// end (the frame that swaps the intro for the menu) until the menu's first frame has been drawn
// with all its pictures, and from launch (world, window and the whole intro) until then; and the
// resident memory at that moment. Counters: "menu_ms" (after the intro), "launch_ms" and
// "rss_mb". Run it under Xvfb.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/app/StartScene.h"
#include "engine/platform/Application.h"
#include "scenes/GameWorld.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kIntro = 0, kMenu = 1;
// Frames of the menu until it answers: the first builds and starts it, the second draws it
// with its pictures made.
constexpr int kMenuFramesToAnswer = 2;

std::string freshDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "redline-menu-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

double msSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

void startToMenu(benchmark::State& state) {
    double menuMs = 0, launchMs = 0, rss = 0;
    for (auto _ : state) {
        const auto launch = Clock::now();
        engine::LaunchOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.dataDir = freshDataDir();
        auto world = makeGameWorld(options);
        world->log().setEcho(false);
        engine::loadStartScene(world->scenes(), std::nullopt);
        engine::Application app(*world, options);
        Clock::time_point swap{};
        int menuFrames = 0;
        while (menuFrames < kMenuFramesToAnswer) {
            const auto frameStart = Clock::now();
            const bool inIntro = world->scenes().activeIndex() == kIntro;
            if (!app.step()) break;
            if (world->scenes().activeIndex() != kMenu) continue;
            if (inIntro) swap = frameStart;
            ++menuFrames;
        }
        menuMs = msSince(swap);
        launchMs = msSince(launch);
        rss = residentMegabytes();
        std::filesystem::remove_all(options.dataDir);
    }
    state.counters["menu_ms"] = menuMs;
    state.counters["launch_ms"] = launchMs;
    state.counters["rss_mb"] = rss;
}

}  // namespace

BENCHMARK(startToMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
