// The world and its saved key store: when the store is saved, and where its problems go.

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/DataDir.h"
#include "engine/core/SqliteKeyStore.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;

class WorldKeyStoreTest : public ::testing::Test {
  protected:
    // Opens the store in the test's folder, so a test that plants a damaged file must do it before
    // this call. Scene 1 is registered for the scene-change case to load.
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
    // The damaged file has to exist before the world opens its store. One error line is then
    // expected, although the problem arose before the world had a log to write to.
    writeBytes(folder.path() / SqliteKeyStore::kFileName, "not a database, not at all");
    auto world = startWorld();
    ASSERT_EQ(world->log().lines().size(), 1u);
    EXPECT_EQ(world->log().lines()[0].level, LogLevel::Error);
    EXPECT_NE(world->log().lines()[0].text.find("moved it aside"), std::string::npos);
}

struct SaveMoment {
    const char* name;
    // Takes the owning pointer by reference so that a moment can destroy the world as well as call
    // it.
    void (*happen)(std::unique_ptr<World>& world);
};

const SaveMoment kSaveMoments[] = {
    {"scene_change",
     [](auto& world) {
         // The load needs a frame to be carried out, so the save is expected by the end of that
         // frame.
         world->scenes().load("Garage");
         world->frame(kFrame);
     }},
    {"pause", [](auto& world) { world->pause(); }},
    {"world_end", [](auto& world) { world.reset(); }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SaveMoment.
void PrintTo(const SaveMoment& moment, std::ostream* out) {
    *out << moment.name;
}

class SaveMomentTest : public WorldKeyStoreTest,
                       public ::testing::WithParamInterface<SaveMoment> {};

// Coins 1 is written by the first frame and starts the interval. Coins 2 then stays in memory, the
// disk still reading 1, until the moment under test forces it out.
TEST_P(SaveMomentTest, SavesAtOnceWhatTheIntervalWouldHaveHeldBack) {
    auto world = startWorld();
    world->keys().setInt("Coins", 1);
    world->frame(kFrame);  // the first save is due at once
    ASSERT_EQ(savedCoins(), 1);
    world->keys().setInt("Coins", 2);
    world->frame(kFrame);
    ASSERT_EQ(savedCoins(), 1) << "within the interval the write is held back";
    GetParam().happen(world);
    // After world_end the world pointer is null, so the result is read from the folder alone.
    EXPECT_EQ(savedCoins(), 2);
}

// The names become part of the test names, so they may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Moments, SaveMomentTest, ::testing::ValuesIn(kSaveMoments),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
