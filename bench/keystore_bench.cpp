// Key store speed: reads and writes from memory, as the driving components do every physics
// step, and the save of one frame's dirty keys to SQLite.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "engine/core/DataDir.h"
#include "engine/core/KeyStore.h"

using engine::KeyStore;

namespace {

// Counts every allocation of the process, to show that a write of an existing key makes none.
std::size_t allocations = 0;

constexpr int kCatalogKeys = 200;  // about the number of keys a played game holds
constexpr int kFrameKeys = 30;     // keys written in one frame of a driving level
const std::array<const char*, 8> kHotKeys = {"CarSpeed", "Revs",  "Gear",  "Acc",
                                             "Brk",      "Drive", "Sport", "CurrentAverageSpeed"};

void fillCatalogue(KeyStore& keys) {
    for (int i = 0; i < kCatalogKeys; ++i) keys.setInt("Catalogue" + std::to_string(i), i);
    for (const char* key : kHotKeys) {
        keys.setInt(key, 1);
        keys.setFloat(std::string(key) + "F", 1.0f);
        keys.setString(std::string(key) + "S", "short");
    }
}

void reportAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(allocations - before),
                                                     benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
}

void BM_ReadInt(benchmark::State& state) {
    KeyStore keys;
    fillCatalogue(keys);
    std::size_t i = 0, before = allocations;
    for (auto _ : state) benchmark::DoNotOptimize(keys.getInt(kHotKeys[i++ % kHotKeys.size()]));
    reportAllocations(state, before);
}
BENCHMARK(BM_ReadInt);

void BM_ReadFloat(benchmark::State& state) {
    KeyStore keys;
    fillCatalogue(keys);
    const std::array<std::string, 2> names = {"CarSpeedF", "RevsF"};
    std::size_t i = 0, before = allocations;
    for (auto _ : state) benchmark::DoNotOptimize(keys.getFloat(names[i++ & 1]));
    reportAllocations(state, before);
}
BENCHMARK(BM_ReadFloat);

void BM_ReadMissing(benchmark::State& state) {
    KeyStore keys;
    fillCatalogue(keys);
    std::size_t before = allocations;
    for (auto _ : state) benchmark::DoNotOptimize(keys.getInt("NeutralRev"));
    reportAllocations(state, before);
}
BENCHMARK(BM_ReadMissing);

void BM_ReadShortString(benchmark::State& state) {
    KeyStore keys;
    fillCatalogue(keys);
    std::size_t before = allocations;
    for (auto _ : state) benchmark::DoNotOptimize(keys.getString("GearS"));
    reportAllocations(state, before);
}
BENCHMARK(BM_ReadShortString);

void BM_WriteUnchanged(benchmark::State& state) {
    KeyStore keys;
    fillCatalogue(keys);
    std::size_t i = 0, before = allocations;
    for (auto _ : state) keys.setInt(kHotKeys[i++ % kHotKeys.size()], 1);
    reportAllocations(state, before);
}
BENCHMARK(BM_WriteUnchanged);

// Every write changes the value, and the store is saved (to memory only) now and then, so
// keys keep becoming dirty again as in a running game.
void BM_WriteChangedInt(benchmark::State& state) {
    KeyStore keys;
    fillCatalogue(keys);
    std::int32_t value = 0;
    std::size_t i = 0, before = allocations;
    for (auto _ : state) {
        keys.setInt(kHotKeys[i++ % kHotKeys.size()], ++value);
        if ((i & 1023) == 0) keys.flush();
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_WriteChangedInt);

void BM_WriteChangedFloat(benchmark::State& state) {
    KeyStore keys;
    fillCatalogue(keys);
    float value = 0.0f;
    std::size_t i = 0, before = allocations;
    for (auto _ : state) {
        keys.setFloat(kHotKeys[i++ % kHotKeys.size()], value += 0.25f);
        if ((i & 1023) == 0) keys.flush();
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_WriteChangedFloat);

void BM_WriteChangedShortString(benchmark::State& state) {
    KeyStore keys;
    fillCatalogue(keys);
    const std::array<const char*, 2> texts = {"first", "second"};
    std::size_t i = 0, before = allocations;
    for (auto _ : state) keys.setString("GearS", texts[i++ & 1]);
    reportAllocations(state, before);
}
BENCHMARK(BM_WriteChangedShortString);

// A folder for the save next to the player's data folder (same disk), removed afterwards.
class BenchFolder {
  public:
    BenchFolder() {
        std::filesystem::path base = engine::dataDir("").parent_path();
        std::error_code ec;
        if (base.empty() || !std::filesystem::is_directory(base, ec))
            base = std::filesystem::temp_directory_path();
        std::string pattern = (base / "redline-garage-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// One frame's dirty keys (ints, floats and texts) saved in one transaction.
void BM_Flush30Keys(benchmark::State& state) {
    BenchFolder folder;
    if (folder.path().empty()) {
        state.SkipWithError("no folder for the save");
        return;
    }
    auto keys = engine::openKeyStore(folder.path());
    fillCatalogue(*keys);
    keys->flush();
    std::array<std::string, kFrameKeys> names;
    for (int k = 0; k < kFrameKeys; ++k) names[k] = "Frame" + std::to_string(k);
    std::int32_t value = 0;
    double worst = 0.0;  // a save that also checkpoints the log into the database takes longer
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ++value;
        for (int k = 0; k < kFrameKeys; ++k) {
            switch (k % 3) {
                case 0:
                    keys->setInt(names[k], value);
                    break;
                case 1:
                    keys->setFloat(names[k], static_cast<float>(value) * 0.5f);
                    break;
                default:
                    keys->setString(names[k], std::to_string(value));
                    break;
            }
        }
        if (!keys->flush()) state.SkipWithError("the save failed");
        worst = std::max(worst, std::chrono::duration<double, std::micro>(
                                    std::chrono::steady_clock::now() - start)
                                    .count());
    }
    state.counters["worst_us"] = worst;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Flush30Keys)->Unit(benchmark::kMicrosecond);

}  // namespace

// The counting allocator hands out malloc's memory, so free is its matching release.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
