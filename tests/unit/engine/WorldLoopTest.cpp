/*
 * Checks the order and amount of work the world does per frame, along with scene lookup,
 * transforms and delayed destruction. A Recorder component writes its enable, disable and start
 * calls to the fixture's journal and counts its steps and frames, so a test builds a scene, runs
 * frames and then reads both. Frame lengths are passed in by hand, which makes step counts
 * predictable: scaled time is gathered and paid out in fixed steps of 0.02 s. The last test uses
 * systems instead of components and changes the system list while it is being walked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

// Records every hook call into a shared journal.
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>& journal, std::string id)
        : journal_(journal), id_(std::move(id)) {}
    void onEnable() override { journal_.push_back(id_ + ":enable"); }
    void onDisable() override { journal_.push_back(id_ + ":disable"); }
    void start() override { journal_.push_back(id_ + ":start"); }
    void fixedUpdate() override {
        ++steps;
        stepDelta = time().deltaTime;
    }
    void update() override {
        ++frames;
        frameDelta = time().deltaTime;
    }
    int steps = 0;
    int frames = 0;
    // No real frame has a length of -1, so a hook that never ran can be told from one that saw a
    // delta of 0.
    float stepDelta = -1;
    float frameDelta = -1;

  private:
    std::vector<std::string>& journal_;
    std::string id_;
};

class WorldLoopTest : public ::testing::Test {
  protected:
    WorldLoopTest() { world.log().setEcho(false); }
    World world;
    std::vector<std::string> journal;
};

TEST_F(WorldLoopTest, EnablesEveryComponentThenStartsThemInCreationOrder) {
    auto& a = world.scene().createObject("a");
    a.addComponent<Recorder>(journal, "a");
    auto& b = world.scene().createObject("b");
    b.addComponent<Recorder>(journal, "b");
    auto& hidden = world.scene().createObject("hidden");
    hidden.addComponent<Recorder>(journal, "hidden");
    hidden.setActive(false);
    EXPECT_TRUE(journal.empty()) << "nothing runs while the scene is being built";

    world.frame(0.02f);
    // Both enables come before the first start, so a start may rely on the other objects being
    // enabled. The hidden object was switched off before the first frame and leaves no entry at
    // all.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:enable", "b:enable", "a:start", "b:start"}));
}

TEST_F(WorldLoopTest, RunsAsManyStepsAsTheScaledTimeOwes) {
    auto& r = world.scene().createObject("r").addComponent<Recorder>(journal, "r");
    world.frame(0.05f);  // 2 steps, 0.01 s carried over
    EXPECT_EQ(r.steps, 2);
    world.frame(0.01f);  // the carried time completes a third step
    EXPECT_EQ(r.steps, 3);
    EXPECT_FLOAT_EQ(r.stepDelta, 0.02f);
    // The same deltaTime reads differently by hook: the fixed 0.02 inside fixedUpdate, the frame's
    // own 0.01 inside update.
    EXPECT_FLOAT_EQ(r.frameDelta, 0.01f);
    EXPECT_EQ(r.frames, 2);
}

TEST_F(WorldLoopTest, ASlowFrameCannotSpiral) {
    auto& r = world.scene().createObject("r").addComponent<Recorder>(journal, "r");
    world.frame(30.0f);
    // The 30 s are cut to kMaxFrameTime before steps are counted, so only the steps that fit in it
    // can run; the extra one allows for rounding.
    EXPECT_LE(r.steps, static_cast<int>(Time::kMaxFrameTime / Time::kFixedStep) + 1);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, Time::kMaxFrameTime);
}

TEST_F(WorldLoopTest, TimeScaleZeroFreezesStepsButNotFrames) {
    auto& r = world.scene().createObject("r").addComponent<Recorder>(journal, "r");
    world.time().timeScale = 0.0f;
    world.runFrames(10);
    EXPECT_EQ(r.steps, 0);
    EXPECT_EQ(r.frames, 10);
    EXPECT_FLOAT_EQ(r.frameDelta, 0.0f);
    // Unscaled time keeps running while frozen: ten frames of the default 0.02 s make 0.2 s.
    EXPECT_NEAR(world.time().unscaledTime, 0.2, 1e-5);
    EXPECT_NEAR(world.time().time, 0.0, 1e-9);
}

TEST_F(WorldLoopTest, HalfTimeScaleRunsHalfTheSteps) {
    auto& r = world.scene().createObject("r").addComponent<Recorder>(journal, "r");
    world.time().timeScale = 0.5f;
    world.runFrames(100);
    // Each frame adds 0.02 * 0.5 = 0.01 s, so a step falls due every second frame: 100 frames give
    // 50 steps.
    EXPECT_EQ(r.steps, 50);
}

TEST_F(WorldLoopTest, DeactivatingAParentDisablesItsChildrenAndStopsTheirCalls) {
    auto& parent = world.scene().createObject("parent");
    auto& child = world.scene().createObject("child", &parent);
    auto& r = child.addComponent<Recorder>(journal, "child");
    world.frame(0.02f);
    parent.setActive(false);
    world.runFrames(5);
    // The one update is from the frame before the parent was switched off; the five frames after
    // it add none.
    EXPECT_EQ(r.frames, 1);
    EXPECT_EQ(journal.back(), "child:disable");
    parent.setActive(true);
    // The enable is written during setActive itself, with no frame run in between.
    EXPECT_EQ(journal.back(), "child:enable");
    world.frame(0.02f);
    EXPECT_EQ(r.frames, 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child:start"), 1) << "start runs once";
}

TEST_F(WorldLoopTest, AComponentActivatedLaterStartsBeforeItsFirstStep) {
    auto& late = world.scene().createObject("late");
    late.setActive(false);
    auto& r = late.addComponent<Recorder>(journal, "late");
    world.runFrames(3);
    EXPECT_TRUE(journal.empty());
    late.setActive(true);
    world.frame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late:enable", "late:start"}));
    // The start and the first step fall in the same frame, so activation costs no step.
    EXPECT_EQ(r.steps, 1);
}

TEST_F(WorldLoopTest, FindsObjectsByNameAndTagAndChildrenByPath) {
    auto& car = world.scene().createObject("Car");
    car.setTag("Player");
    auto& body = world.scene().createObject("Body", &car);
    auto& mirror = world.scene().createObject("Mirror", &body);
    EXPECT_EQ(world.scene().find("Car"), &car);
    EXPECT_EQ(world.scene().findWithTag("Player"), &car);
    // The path is read from the car's own children downwards, names joined by slashes, and a
    // missing last part gives null.
    EXPECT_EQ(car.findChild("Body/Mirror"), &mirror);
    EXPECT_EQ(car.findChild("Body/Nothing"), nullptr);
    car.setActive(false);
    EXPECT_EQ(world.scene().find("Car"), nullptr) << "find sees active objects only";
    // Mirror was never switched off itself; it is inactive through Car, two levels up.
    EXPECT_EQ(world.scene().findIncludingInactive("Mirror"), &mirror);
}

TEST_F(WorldLoopTest, ChildTransformFollowsItsParent) {
    auto& parent = world.scene().createObject("p");
    auto& child = world.scene().createObject("c", &parent);
    child.transform().setLocalPosition({0, 0, 2});
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    Vec3 p = child.transform().position();
    // The yaw of 90 turns the local offset (0, 0, 2) into (2, 0, 0), and the parent's (10, 0, 0)
    // brings it to x = 12, z = 0.
    EXPECT_NEAR(p.x, 12.0f, 1e-4);
    EXPECT_NEAR(p.z, 0.0f, 1e-4);
    Vec3 f = child.transform().forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-5) << "a positive yaw turns +Z towards +X";
    EXPECT_NEAR(child.transform().eulerAngles().y, 90.0f, 1e-3);
}

TEST_F(WorldLoopTest, DestroyedObjectsGoAtTheEndOfTheFrame) {
    auto& doomed = world.scene().createObject("doomed");
    world.scene().createObject("child", &doomed);
    auto& r = doomed.addComponent<Recorder>(journal, "doomed");
    world.frame(0.02f);
    world.scene().destroy(doomed);
    // destroy() only marks the object, so code later in the same frame can still find it. The next
    // frame removes it together with its child.
    EXPECT_NE(world.scene().find("doomed"), nullptr);
    world.frame(0.02f);
    EXPECT_EQ(world.scene().findIncludingInactive("doomed"), nullptr);
    EXPECT_EQ(world.scene().findIncludingInactive("child"), nullptr);
    (void)r;
}

TEST(EulerAngles, RoundTripThroughQuaternions) {
    struct Case {
        Vec3 euler;
    };
    for (Case c :
         {Case{{10, 20, 30}}, Case{{0, 359, 0}}, Case{{350, 90, 5}}, Case{{45, 180, 270}}}) {
        Vec3 back = Quat::euler(c.euler).eulerAngles();
        // The rotations are compared, not the angles, because different triples can mean the same
        // orientation: a yaw of 359 equals one of -1.
        EXPECT_LT(angleBetween(Quat::euler(back), Quat::euler(c.euler)), 0.01f)
            << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
}

}  // namespace

namespace {

// A system that installs another from inside its own turn, as lazily made services do.
class Spawner : public WorldSystem {
  public:
    void beginFrame(World& world) override {
        if (!child) {
            // Counter is declared further down, which works because a member function's body sees
            // the whole class.
            child = std::make_unique<Counter>();
            world.addSystem(*child);
        }
    }
    struct Counter : WorldSystem {
        int frames = 0;
        void beginFrame(World&) override { ++frames; }
    };
    // The spawner owns the counter while the world is handed a reference, so the counter has to
    // leave the world before the spawner is destroyed.
    std::unique_ptr<Counter> child;
};

TEST(WorldSystems, ASystemAddedDuringATurnIsSafeAndTakesPartFromThen) {
    World world;
    world.log().setEcho(false);
    Spawner spawner;
    world.addSystem(spawner);  // the only system: adding another grows the list mid-walk
    world.runFrames(3);
    ASSERT_NE(spawner.child, nullptr);
    EXPECT_EQ(spawner.child->frames, 3) << "it joins in the frame it was added";
    world.removeSystem(*spawner.child);
    world.removeSystem(spawner);  // it goes before the world does
}

}  // namespace
