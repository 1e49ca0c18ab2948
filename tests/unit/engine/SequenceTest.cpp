/*
 * Starts coroutine sequences on a component in a real World and steps the loop by hand, checking
 * on which frame each one resumes and what ends it. The bodies live in Sequencer and push the
 * current frame number into marks, so a test reads progress from the size of marks and spacing
 * from the differences. The fixture runs one frame before each test so that the component has
 * started. The last test leaves sequences aside and follows scene loads, direct and in the
 * background.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

// A component whose sequences log the frame each step ran in.
class Sequencer : public Component {
  public:
    std::vector<long> marks;
    long frame() const { return time().frameCount; }

    Sequence gameWait(float seconds) {
        marks.push_back(frame());
        co_await WaitSeconds{seconds};
        marks.push_back(frame());
    }
    Sequence realWait(float seconds) {
        co_await WaitRealtime{seconds};
        marks.push_back(frame());
    }
    Sequence everyFrame(int n) {
        for (int i = 0; i < n; ++i) {
            marks.push_back(frame());
            co_await NextFrame{};
        }
    }
    // The flag is held by reference across the suspension and read again whenever the condition is
    // polled, so the caller's variable must outlive the wait.
    Sequence until(const bool& flag) {
        co_await WaitUntil{[&flag] { return flag; }};
        marks.push_back(frame());
    }
    // Has no end of its own: it runs until it is stopped, its object is deactivated or the scene
    // changes. It marks after the wait, so nothing is logged during the first second.
    Sequence forever() {
        for (;;) {
            co_await WaitSeconds{1.0f};
            marks.push_back(frame());
        }
    }
};

class SequenceTest : public ::testing::Test {
  protected:
    SequenceTest() {
        world.log().setEcho(false);
        s = &world.scene().createObject("s").addComponent<Sequencer>();
        world.frame(0.02f);  // frame 0: the scene starts
    }
    World world;
    Sequencer* s;
};

TEST_F(SequenceTest, RunsAtOnceUntilItsFirstWaitThenResumesAfterGameTime) {
    s->startSequence(s->gameWait(0.1f));
    ASSERT_EQ(s->marks.size(), 1u) << "the first part runs without a wait";
    // Four frames make 0.08 s, still short of 0.1 s; the fifth completes it.
    world.runFrames(4);
    EXPECT_EQ(s->marks.size(), 1u);
    world.frame(0.02f);
    ASSERT_EQ(s->marks.size(), 2u);
    EXPECT_EQ(s->marks[1] - s->marks[0], 5) << "0.1 s is five 20 ms frames";
}

TEST_F(SequenceTest, AZeroWaitStillYieldsToTheNextFrame) {
    s->startSequence(s->gameWait(0.0f));
    EXPECT_EQ(s->marks.size(), 1u);
    world.frame(0.02f);
    ASSERT_EQ(s->marks.size(), 2u);
    EXPECT_EQ(s->marks[1], s->marks[0] + 1);
}

TEST_F(SequenceTest, GameTimeWaitsHaltAtTimeScaleZeroButRealTimeWaitsDoNot) {
    s->startSequence(s->gameWait(0.1f));
    s->startSequence(s->realWait(0.1f));
    world.time().timeScale = 0.0f;
    // Twenty frames are 0.4 s of real time, well past the 0.1 s wait, while game time stands
    // still.
    world.runFrames(20);
    ASSERT_EQ(s->marks.size(), 2u) << "start mark and the real-time wait only";
    world.time().timeScale = 1.0f;
    world.runFrames(5);
    EXPECT_EQ(s->marks.size(), 3u);
}

TEST_F(SequenceTest, OneFrameWaitsAndConditionsResumeOnLaterFrames) {
    bool flag = false;
    s->startSequence(s->everyFrame(3));
    s->startSequence(s->until(flag));
    // The first mark falls inside startSequence and the other two on the next two frames, so five
    // frames exhaust the loop; the unmet condition adds nothing.
    world.runFrames(5);
    EXPECT_EQ(s->marks.size(), 3u);
    EXPECT_EQ(s->marks[1], s->marks[0] + 1);
    flag = true;
    world.frame(0.02f);
    EXPECT_EQ(s->marks.size(), 4u);
}

TEST_F(SequenceTest, SeveralRunAtOnceAndStopOneByOneOrAll) {
    SequenceId a = s->startSequence(s->forever());
    SequenceId b = s->startSequence(s->forever());
    // Fifty 20 ms frames are one second, so each running sequence adds one mark per batch: two
    // here, then one after a is stopped.
    world.runFrames(50);
    EXPECT_EQ(s->marks.size(), 2u);
    s->stopSequence(a);
    EXPECT_FALSE(world.sequences().running(a));
    EXPECT_TRUE(world.sequences().running(b));
    world.runFrames(50);
    EXPECT_EQ(s->marks.size(), 3u);
    s->stopAllSequences();
    world.runFrames(100);
    EXPECT_EQ(s->marks.size(), 3u);
}

TEST_F(SequenceTest, DeactivatingTheObjectEndsItsSequencesForGood) {
    s->startSequence(s->forever());
    s->gameObject().setActive(false);
    EXPECT_EQ(world.sequences().count(), 0u);
    s->gameObject().setActive(true);
    world.runFrames(100);
    EXPECT_TRUE(s->marks.empty()) << "reactivating does not revive a sequence";
}

TEST_F(SequenceTest, ASceneChangeEndsEverySequence) {
    world.scenes().registerScene(7, "other", [](Scene& scene) { scene.createObject("x"); });
    s->startSequence(s->forever());
    world.scenes().load("other");
    // The load is carried out by the next frame. The checks after it go through world, since s
    // belongs to the scene being left.
    world.frame(0.02f);
    EXPECT_EQ(world.sequences().count(), 0u);
    EXPECT_EQ(world.scenes().activeIndex(), 7);
    EXPECT_NE(world.scene().find("x"), nullptr);
}

TEST(SceneLoading, BackgroundLoadCompletesOnALaterFrameAndKeysSurvive) {
    World world;
    world.log().setEcho(false);
    world.scenes().registerScene(1, "menu", [](Scene& scene) { scene.createObject("Menu"); });
    world.scenes().registerScene(3, "city", [](Scene& scene) { scene.createObject("City"); });
    world.scenes().load(1);
    world.frame(0.02f);
    world.keys().setInt("Coins", 5);
    auto progress = world.scenes().loadAsync(3);
    world.frame(0.02f);
    EXPECT_FALSE(progress->isDone);
    EXPECT_EQ(world.scenes().activeName(), "menu");
    world.runFrames(SceneLoader::kBackgroundFrames);
    EXPECT_TRUE(progress->isDone);
    EXPECT_EQ(world.scenes().activeName(), "city");
    EXPECT_EQ(world.scene().find("Menu"), nullptr);
    EXPECT_EQ(world.keys().getInt("Coins"), 5);
    world.scenes().reload();
    world.frame(0.02f);
    EXPECT_NE(world.scene().find("City"), nullptr);
    EXPECT_FALSE(world.scenes().load(99));
    EXPECT_TRUE(world.log().contains("No scene with build index 99"));
}

}  // namespace
