// The saved key store over a long headless run of the game, which goes far faster than real
// time: how large the write-ahead log gets, how often the store commits, and whether memory
// stays flat. The test drive runs as the headless game runs it, with 30 dial keys changing
// every frame on top (a car driven hard changes about that many).
//
// Five real minutes by default; REDLINE_SAVE_BENCH_SECONDS sets another length.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SqliteKeyStore.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/app/StartScene.h"
#include "scenes/GameWorld.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kDefaultSeconds = 300;
constexpr int kDialKeys = 30;
constexpr long kFramesPerLogSample = 10;

double runSeconds() {
    const char* value = std::getenv("REDLINE_SAVE_BENCH_SECONDS");
    return value && std::atof(value) > 0 ? std::atof(value) : kDefaultSeconds;
}

// The process's resident memory in bytes.
double residentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) * 1024;
    return 0;
}

class DialWriter : public engine::Component {
  public:
    void update() override {
        ++frame_;
        for (int i = 0; i < kDialKeys; ++i) keys().setInt("BenchDial" + std::to_string(i), frame_);
    }

  private:
    int frame_ = 0;
};

void BM_HeadlessSaveLog(benchmark::State& state) {
    char pattern[] = "/tmp/redline-save-bench-XXXXXX";
    const fs::path folder = mkdtemp(pattern);
    const fs::path log = folder / (std::string(engine::SqliteKeyStore::kFileName) + "-wal");
    const double seconds = runSeconds();
    for (auto _ : state) {
        engine::LaunchOptions options;
        options.headless = true;
        options.dataDir = folder.string();
        auto world = makeGameWorld(options);
        world->log().setEcho(false);
        world->log().setKeepLines(false);
        if (!engine::loadStartScene(world->scenes(), std::string("test-drive"))) {
            state.SkipWithError("no test-drive scene");
            break;
        }
        world->frame(engine::Time::kFixedStep);
        world->scene().createObject("dials").addComponent<DialWriter>();
        const double rssStart = residentBytes();
        const long savesStart = world->keys().saves();
        std::uintmax_t largestLog = 0;
        long frames = 0;
        const auto start = Clock::now();
        const auto end = start + std::chrono::duration<double>(seconds);
        while (Clock::now() < end) {
            world->frame(engine::Time::kFixedStep);
            if (++frames % kFramesPerLogSample) continue;
            std::error_code ec;
            largestLog = std::max(largestLog, fs::file_size(log, ec));
        }
        const double real = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["seconds"] = real;
        state.counters["game_x_real"] = frames * engine::Time::kFixedStep / real;
        state.counters["commits_per_s"] = (world->keys().saves() - savesStart) / real;
        state.counters["largest_log_MB"] = double(largestLog) / (1 << 20);
        state.counters["rss_start_MB"] = rssStart / (1 << 20);
        state.counters["rss_end_MB"] = residentBytes() / (1 << 20);
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_HeadlessSaveLog)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
