/*
 * Checks what the world passes on to its services: frame turns, and changes between paused and
 * running. A service that is also a WorldSystem joins the loop through addService alone, and the
 * recorders here write down each call so that a test can compare the whole sequence. The last test
 * covers the log's switch for keeping lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/audio/AudioOutput.h"

using namespace engine;

namespace {

// A service that takes a turn in the loop and writes down what the world tells it.
class RecordingSystem : public WorldSystem {
  public:
    explicit RecordingSystem(std::vector<std::string>& said, std::string name)
        : said_(said), name_(std::move(name)) {}
    void beginFrame(World&) override { said_.push_back(name_ + " frame"); }
    void pausedChanged(World&, bool paused) override {
        said_.push_back(name_ + (paused ? " paused" : " resumed"));
    }

  private:
    std::vector<std::string>& said_;
    std::string name_;
};

class SuspendRecorder : public AudioOutput {
  public:
    // Keeps each value in order, so a repeated or missing call shows up as well as a wrong one.
    std::vector<bool> suspended;
    void setSuspended(bool s) override { suspended.push_back(s); }
};

}  // namespace

TEST(WorldSystemTest, SystemsHearOfPauseAndResumeOnceEach) {
    World world;
    std::vector<std::string> said;
    world.addService(std::make_unique<RecordingSystem>(said, "a"));
    world.pause();
    world.pause();  // already paused: nothing new to tell
    world.resume();
    world.resume();
    EXPECT_EQ(said, (std::vector<std::string>{"a paused", "a resumed"}));
}

TEST(WorldSystemTest, TheSoundHoldsWhileThePauseLasts) {
    World world;
    // The recorder is registered under its base type, where the world looks for sound output, so
    // the returned reference must be cast back to read the list.
    auto& out = static_cast<SuspendRecorder&>(
        world.addService<AudioOutput>(std::make_unique<SuspendRecorder>()));
    world.pause();
    world.resume();
    EXPECT_EQ(out.suspended, (std::vector<bool>{true, false}));
}

TEST(WorldSystemTest, AReplacedServiceLeavesTheLoop) {
    World world;
    std::vector<std::string> said;
    world.addService(std::make_unique<RecordingSystem>(said, "old"));
    // Both have the same type, so the second takes the first one's place, and neither the frame
    // nor the pause reaches "old".
    world.addService(std::make_unique<RecordingSystem>(said, "new"));
    world.frame(Time::kFixedStep);
    world.pause();
    EXPECT_EQ(said, (std::vector<std::string>{"new frame", "new paused"}));
}

TEST(WorldSystemTest, ALogThatKeepsNoLinesStillCountsNothing) {
    World world;
    world.log().setEcho(false);
    world.log().info("kept");
    world.log().setKeepLines(false);
    world.log().info("not kept");
    EXPECT_TRUE(world.log().lines().empty());
    EXPECT_FALSE(world.log().contains("not kept"));
}
