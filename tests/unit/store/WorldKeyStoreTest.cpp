// The world and its saved key store: when the store is saved, and where its problems go.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "TempFolder.h"
#include "engine/core/Component.h"
#include "engine/core/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/SqliteKeyStore.h"
#include "engine/core/WalCheckpointer.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;

class WorldKeyStoreTest : public ::testing::Test {
  protected:
    // The store is handed over without a log, so anything it noticed while opening has to reach
    // the world's log by way of the World. The Garage scene is there for the scene change case.
    std::unique_ptr<World> startWorld() {
        auto world = std::make_unique<World>(openKeyStore(folder.path()));
        world->log().setEcho(false);
        world->scenes().registerScene(1, "Garage", [](Scene&) {});
        return world;
    }
    // What a second reader of the save sees.
    int savedCoins() const { return openKeyStore(folder.path())->getInt("Coins"); }

    TempFolder folder;
};

TEST_F(WorldKeyStoreTest, ProblemsFoundWhileOpeningReachTheWorldLog) {
    writeBytes(folder.path() / SqliteKeyStore::kFileName, "not a database, not at all");
    auto world = startWorld();
    ASSERT_EQ(world->log().lines().size(), 1u);
    EXPECT_EQ(world->log().lines()[0].level, LogLevel::Error);
    EXPECT_NE(world->log().lines()[0].text.find("moved it aside"), std::string::npos);
}

// An event that must bring on a save at once. It takes the pointer by reference so that world_end
// can destroy the world, after which the test must not use it.
struct SaveMoment {
    const char* name;
    void (*happen)(std::unique_ptr<World>& world);
};

const SaveMoment kSaveMoments[] = {
    {"scene_change",
     [](auto& world) {
         world->scenes().load("Garage");
         // This frame still falls within the interval that held the last change back, so only the
         // scene change can account for a save.
         world->frame(kFrame);
     }},
    {"pause", [](auto& world) { world->pause(); }},
    {"world_end", [](auto& world) { world.reset(); }},
};

void PrintTo(const SaveMoment& moment, std::ostream* out) {
    *out << moment.name;
}

class SaveMomentTest : public WorldKeyStoreTest,
                       public ::testing::WithParamInterface<SaveMoment> {};

TEST_P(SaveMomentTest, SavesAtOnceWhatTheIntervalWouldHaveHeldBack) {
    auto world = startWorld();
    world->keys().setInt("Coins", 1);
    world->frame(kFrame);  // the first save is due at once
    ASSERT_EQ(savedCoins(), 1);
    world->keys().setInt("Coins", 2);
    world->frame(kFrame);
    ASSERT_EQ(savedCoins(), 1) << "within the interval the write is held back";
    GetParam().happen(world);
    EXPECT_EQ(savedCoins(), 2);
}

// What a driving level writes every frame: speed, revs, gear and a few more.
class FrameWriter : public Component {
  public:
    void update() override {
        // Raising the number each frame changes all 30 values, so there is something new to save
        // in every frame.
        ++frame_;
        for (int i = 0; i < 30; ++i) keys().setInt("Dial" + std::to_string(i), frame_ + i);
    }

  private:
    int frame_ = 0;
};

TEST_F(WorldKeyStoreTest, AFasterThanRealTimeRunSavesTenTimesARealSecondAndItsLogStaysSmall) {
    using namespace std::chrono;
    constexpr auto kRun = milliseconds(1500);
    auto world = startWorld();
    world->scene().createObject("dials").addComponent<FrameWriter>();
    const auto log = folder.path() / (std::string(SqliteKeyStore::kFileName) + "-wal");
    std::uintmax_t largestLog = 0;
    long frames = 0;
    const auto start = steady_clock::now();
    while (steady_clock::now() - start < kRun) {
        world->frame(kFrame);  // as fast as it goes, as the headless game runs
        ++frames;
        std::error_code ec;
        // For a missing file this overload does not throw but returns the largest uintmax_t, so
        // the final check also requires the log to exist after every frame.
        largestLog = std::max(largestLog, std::filesystem::file_size(log, ec));
    }
    const double seconds = duration<double>(steady_clock::now() - start).count();
    // At 0.02 game seconds a frame, a run of 1.5 seconds needs more than 225 frames. A slower run
    // would not show that saves follow the real clock and not game time.
    ASSERT_GT(frames * kFrame, 3 * seconds) << "the run must outpace real time";
    // The extra one is the first save, which is due at once. With an interval of 0.1 seconds, a
    // run of 1.5 seconds allows 16 saves and must make at least 8; the wide lower bound leaves
    // room for slow frames.
    const double allowed = seconds / duration<double>(KeyStore::kFlushInterval).count() + 1;
    EXPECT_LE(world->keys().saves(), allowed) << "in " << frames << " frames";
    EXPECT_GE(world->keys().saves(), allowed / 2) << "it still saves every interval";
    EXPECT_LT(largestLog, std::uintmax_t(WalCheckpointer::kLogLimit));
}

INSTANTIATE_TEST_SUITE_P(Moments, SaveMomentTest, ::testing::ValuesIn(kSaveMoments),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
