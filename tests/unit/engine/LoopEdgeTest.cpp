/*
 * Checks that the world loop stays consistent when objects, sequences and scenes change while it
 * runs. Within a frame the fixed step comes before the updates, and destroyed objects are gone
 * once the frame has ended. Probe counts the calls it receives and can change the scene from
 * inside its update, Sequencer records how far its coroutines get, and the scene tests request
 * loads and then run a frame to make them take effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

// Counts its calls and runs an optional action inside its frame update.
class Probe : public Component {
  public:
    // Gets the probe itself, so an action can switch off its own object or clear itself to run a
    // single time.
    std::function<void(Probe&)> onUpdate;
    int starts = 0, steps = 0, frames = 0;
    void start() override { ++starts; }
    void fixedUpdate() override { ++steps; }
    void update() override {
        ++frames;
        if (onUpdate) onUpdate(*this);
    }
};

class LoopEdgeTest : public ::testing::Test {
  protected:
    LoopEdgeTest() { world.log().setEcho(false); }
    Probe& probe(const char* name) {
        return world.scene().createObject(name).addComponent<Probe>();
    }
    World world;
};

TEST_F(LoopEdgeTest, AnObjectSwitchingItselfOffMidUpdateStopsItsLaterComponentsAtOnce) {
    GameObject& car = world.scene().createObject("car");
    Probe& first = car.addComponent<Probe>();
    Probe& second = car.addComponent<Probe>();
    first.onUpdate = [](Probe& p) { p.gameObject().setActive(false); };
    // Runs one fixed step on both components and then the updates in the order the components were
    // added, so the first can cut off the second.
    world.frame(0.02f);
    EXPECT_EQ(first.frames, 1);
    EXPECT_EQ(second.frames, 0);
    EXPECT_EQ(second.steps, 1) << "the step ran before the object went off";
    // The object is off from the start of this frame, so neither steps nor updates are counted.
    world.frame(0.02f);
    EXPECT_EQ(first.frames, 1);
    EXPECT_EQ(second.steps, 1);
}

TEST_F(LoopEdgeTest, AComponentAddedDuringAStepStartsBeforeItsFirstCall) {
    Probe& spawner = probe("spawner");
    Probe* added = nullptr;
    spawner.onUpdate = [&](Probe& p) {
        if (!added) added = &world.scene().createObject("late").addComponent<Probe>();
        p.onUpdate = nullptr;
    };
    world.frame(0.02f);
    ASSERT_NE(added, nullptr);
    // Created later in the same frame pass, after the object list was walked so far.
    EXPECT_EQ(added->starts, 1);
    // The new component still gets its update in the frame that created it, but that frame's step
    // was already over. That is why the second frame ends with 1 step and 2 updates.
    EXPECT_EQ(added->frames, 1);
    world.frame(0.02f);
    EXPECT_EQ(added->starts, 1) << "started once";
    EXPECT_EQ(added->steps, 1);
    EXPECT_EQ(added->frames, 2);
}

TEST_F(LoopEdgeTest, AnObjectDestroyedInTheFrameItWasCreatedIsGoneAtItsEnd) {
    Probe& spawner = probe("spawner");
    Probe* doomed = nullptr;
    spawner.onUpdate = [&](Probe& p) {
        GameObject& o = world.scene().createObject("doomed");
        // The child is never destroyed by name; it has to go with its parent.
        world.scene().createObject("child", &o);
        doomed = &o.addComponent<Probe>();
        world.scene().destroy(o);
        world.scene().destroy(o);  // twice is harmless
        // Kept as the last statement, because clearing the function also ends the lambda and its
        // captures.
        p.onUpdate = nullptr;
    };
    world.frame(0.02f);
    EXPECT_EQ(world.scene().findIncludingInactive("doomed"), nullptr);
    EXPECT_EQ(world.scene().findIncludingInactive("child"), nullptr);
    // Only the spawner and its probe are left. The checks go by name and count, since the
    // destroyed component can no longer be read.
    EXPECT_EQ(world.scene().objectCount(), 1u);
    EXPECT_EQ(world.scene().components().size(), 1u);
    world.runFrames(3);  // nothing calls the destroyed component any more
}

TEST_F(LoopEdgeTest, AnObjectCannotBecomeTheParentOfItsOwnAncestor) {
    GameObject& a = world.scene().createObject("a");
    GameObject& b = world.scene().createObject("b", &a);
    GameObject& c = world.scene().createObject("c", &b);
    // A refused move changes nothing: a stays without a parent and c stays under b.
    a.setParent(&c);  // c is under a: this would close a loop
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(c.parent(), &b);
    EXPECT_TRUE(
        world.log().contains("Object a cannot be put under c: it would become its own ancestor"));
    // An object under itself is the shortest possible loop and is refused in the same way.
    a.setParent(&a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_TRUE(
        world.log().contains("Object a cannot be put under a: it would become its own ancestor"));
    // Being active is decided through the chain c, b, a, which must still end at a.
    a.setActive(false);
    EXPECT_FALSE(c.activeInHierarchy());
    world.frame(0.02f);
}

// Holds coroutines that note their progress in marks, so a test can compare the exact order of
// events. Starting a sequence runs it at once up to its first wait.
class Sequencer : public Component {
  public:
    std::vector<std::string> marks;
    // Filled by the test from the result of startSequence(), so it is not yet known while the
    // first part of the sequence runs.
    SequenceId self = 0;

    Sequence switchesItselfOff() {
        marks.push_back("off");
        // Switching the object off ends its sequences, so the mark after the wait must never
        // appear, even when the object comes back on.
        gameObject().setActive(false);
        co_await NextFrame{};
        marks.push_back("revived");
    }
    Sequence stopsItselfAndStartsAnother() {
        // This wait is needed: before it, self does not hold the id of this sequence yet.
        co_await NextFrame{};
        stopSequence(self);
        // The follower runs to its first wait inside this call, so its first mark comes before
        // "after stop".
        startSequence(follower());
        marks.push_back("after stop");  // the rest of this step still runs
        co_await NextFrame{};
        marks.push_back("never");
    }
    Sequence follower() {
        marks.push_back("follower " + std::to_string(time().frameCount));
        co_await NextFrame{};
        marks.push_back("follower " + std::to_string(time().frameCount));
    }
};

TEST_F(LoopEdgeTest, ASequenceThatSwitchesItsObjectOffBeforeItsFirstWaitEnds) {
    Sequencer& s = world.scene().createObject("s").addComponent<Sequencer>();
    world.frame(0.02f);
    // The sequence has ended before the call returns, so there is no id to hand out and the result
    // is 0.
    EXPECT_EQ(s.startSequence(s.switchesItselfOff()), 0u);
    EXPECT_EQ(world.sequences().count(), 0u);
    s.gameObject().setActive(true);
    world.runFrames(3);
    EXPECT_EQ(s.marks, (std::vector<std::string>{"off"}));
}

TEST_F(LoopEdgeTest, ASequenceStoppingItselfWhileItRunsMayStartAnother) {
    Sequencer& s = world.scene().createObject("s").addComponent<Sequencer>();
    world.frame(0.02f);  // frame 1
    s.self = s.startSequence(s.stopsItselfAndStartsAnother());
    world.frame(0.02f);  // frame 2: stops itself, the follower runs to its first wait
    world.runFrames(3);
    // The follower marks frame 2 when started and frame 3 after its wait; "never" is missing
    // because the stopped sequence does not resume.
    EXPECT_EQ(s.marks, (std::vector<std::string>{"follower 2", "after stop", "follower 3"}));
    EXPECT_EQ(world.sequences().count(), 0u);
}

// Registers two scenes with an index and one that can be reached by name alone. Each creates one
// object whose presence shows which scene was built.
class SceneLoadEdgeTest : public LoopEdgeTest {
  protected:
    SceneLoadEdgeTest() {
        world.scenes().registerScene(1, "menu", [](Scene& s) { s.createObject("Menu"); });
        world.scenes().registerScene(3, "city", [](Scene& s) { s.createObject("City"); });
        world.scenes().registerScene(SceneLoader::kNoIndex, "garage",
                                     [](Scene& s) { s.createObject("Garage"); });
    }
};

TEST_F(SceneLoadEdgeTest, TheLastOfTwoLoadsInOneFrameWins) {
    world.scenes().load(1);
    world.scenes().load("city");
    world.frame(0.02f);
    EXPECT_EQ(world.scenes().activeName(), "city");
    // The first request is replaced before the frame runs, so nothing of the menu may be built.
    EXPECT_EQ(world.scene().find("Menu"), nullptr);
}

TEST_F(SceneLoadEdgeTest, ALoadAtOnceAfterABackgroundLoadSwitchesAtTheEndOfTheFrame) {
    auto background = world.scenes().loadAsync(1);
    world.scenes().load(3);
    world.frame(0.02f);
    EXPECT_EQ(world.scenes().activeName(), "city");
    // Runs past the time a background load takes, so the replaced one would have switched by now
    // if it were still pending.
    world.runFrames(SceneLoader::kBackgroundFrames + 1);
    EXPECT_EQ(world.scenes().activeName(), "city") << "the superseded load must not switch later";
    EXPECT_FALSE(background->isDone);
}

TEST_F(SceneLoadEdgeTest, ASceneReachedOnlyByNameReloadsFresh) {
    world.scenes().load("garage");
    world.frame(0.02f);
    // Not part of the garage builder, so it tells a fresh build from a scene that was merely kept.
    world.scene().createObject("Extra");
    world.scenes().reload();
    world.frame(0.02f);
    EXPECT_EQ(world.scenes().activeName(), "garage");
    // With no index to go by, the reload has to find the scene through its name.
    EXPECT_EQ(world.scenes().activeIndex(), SceneLoader::kNoIndex);
    EXPECT_NE(world.scene().find("Garage"), nullptr);
    EXPECT_EQ(world.scene().find("Extra"), nullptr);
}

// The world starts in a scene called "empty" that has no builder. A reload then logs the reason
// and leaves the current objects in place.
TEST_F(SceneLoadEdgeTest, ReloadingASceneThatWasNeverRegisteredSaysSo) {
    world.scene().createObject("Kept");
    world.scenes().reload();
    world.frame(0.02f);
    EXPECT_NE(world.scene().find("Kept"), nullptr);
    EXPECT_TRUE(world.log().contains("Cannot reload the scene empty: it was never registered"));
}

}  // namespace
