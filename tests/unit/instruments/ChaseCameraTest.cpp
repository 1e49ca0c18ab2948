/*
 * Tests the camera rigs around a car: CarCam's chase and hold, CameraTouch's orbit by finger, and
 * the two view selectors. The parts do not call each other; they share integer keys in the world.
 * Touch says a finger is on the area, CamTouched that the view was taken by hand, and CamRes that
 * a view change should end the hold. The tests set these keys by hand to stand for the other
 * parts, then run frames and read the rig's parent, angles and counters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/Text.h"
#include "engine/physics/RigidBody.h"
#include "instruments/CameraSwitch.h"
#include "instruments/CameraTouch.h"
#include "instruments/CarCam.h"
#include "instruments/SimpleActivatorMenu.h"

using namespace engine;

namespace {

// Equals the physics step, so each world.frame(kStep) runs one step and tests can count steps by
// frames.
constexpr float kStep = 0.02f;

// Moves its object along the body's velocity every physics step, before the rig looks.
class Coast : public Component {
  public:
    RigidBody* body = nullptr;
    void fixedUpdate() override { transform().translate(body->velocity() * kStep); }
};

class ChaseCameraTest : public ::testing::Test {
  protected:
    ChaseCameraTest() {
        world.log().setEcho(false);
        // Tag and body are in place before the first frame, because CarCam looks for the car and
        // its body when it starts.
        car.setTag("Player");
        body = &car.addComponent<RigidBody>();
        car.addComponent<Coast>().body = body;
        rig.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
        world.frame(kStep);
    }

    void touch(int value) { world.keys().setInt("Touch", value); }
    // The rig's parent tells its state: it hangs on the car while the view is held and has no
    // parent while it chases.
    bool holding() const { return rig.parent() == &car; }
    // Seconds of physics steps until the rig chases again.
    float secondsUntilChasing(float limit = 20.0f) {
        // Counts whole steps and returns the time of the first one that finds the rig released. If
        // the limit passes, the -1 fails the callers' lower bound.
        for (int steps = 1; steps * kStep <= limit; ++steps) {
            world.frame(kStep);
            if (!holding()) return steps * kStep;
        }
        return -1.0f;
    }

    World world;
    GameObject& car = world.scene().createObject("Car");
    RigidBody* body = nullptr;
    GameObject& rig = world.scene().createObject("CamRig", &car);
    CarCam& cam = rig.addComponent<CarCam>();
};

TEST_F(ChaseCameraTest, TheRigLeavesTheCarAndClosesAFifthOfTheGapPerStep) {
    EXPECT_EQ(rig.parent(), nullptr);
    EXPECT_EQ(cam.car, &car);
    EXPECT_EQ(cam.carPhysics, body);
    EXPECT_EQ(world.keys().getInt("CamTouched"), 0);

    car.transform().setPosition({0.0f, 0.0f, 10.0f});
    world.frame(kStep);
    // The gap is 10, so the first step covers 2; the remaining 8 gives 1.6 more, hence 3.6 next.
    EXPECT_NEAR(rig.transform().position().z, 2.0f, 1e-4f);
    world.frame(kStep);
    EXPECT_NEAR(rig.transform().position().z, 3.6f, 1e-4f);
}

TEST_F(ChaseCameraTest, LooksAlongTheNoseWhenSlowAndAlongTheTravelWhenFast) {
    car.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // facing +X
    struct Case {
        Vec3 velocity;
        Vec3 look;
    };
    // Reversing: slowly, the rig keeps facing the nose; faster, it turns round.
    for (Case c : {Case{{-0.5f, 0, 0}, {1, 0, 0}}, Case{{-3.0f, 0, 0}, {-1, 0, 0}}}) {
        body->setVelocity(c.velocity);
        // Three seconds, or 150 steps, let the turn settle. Both cases use the same rig, so the
        // second starts out facing the nose and has to turn right round.
        world.runSeconds(3.0f);
        Vec3 f = rig.transform().forward();
        EXPECT_NEAR(f.x, c.look.x, 0.01f) << c.velocity.x;
        EXPECT_NEAR(f.z, c.look.z, 0.01f) << c.velocity.x;
    }
}

TEST_F(ChaseCameraTest, ATouchHoldsTheViewForSecBackSecondsAfterTheFingerLifts) {
    touch(1);
    world.frame(kStep);
    EXPECT_TRUE(holding()) << "the rig rides with the car while the finger is down";
    EXPECT_EQ(cam.timeLeft, 5);
    world.runSeconds(2.0f);
    EXPECT_EQ(cam.timeLeft, 5) << "no countdown while the finger is down";

    // The countdown starts from the lift, not from the touch: the two seconds held before it do
    // not shorten the five that follow.
    touch(0);
    float held = secondsUntilChasing();
    EXPECT_GE(held, 5.0f);
    EXPECT_LT(held, 5.1f);
    EXPECT_EQ(cam.timeLeft, 0);
    EXPECT_EQ(world.keys().getInt("CamTouched"), 0);
}

TEST_F(ChaseCameraTest, ASecBackOfTheSceneSetsTheHold) {
    cam.secBack = 2;
    touch(1);
    world.frame(kStep);
    touch(0);
    float held = secondsUntilChasing();
    EXPECT_GE(held, 2.0f);
    EXPECT_LT(held, 2.1f);
}

TEST_F(ChaseCameraTest, TouchingAgainDuringTheCountdownRefillsTheHold) {
    touch(1);
    world.frame(kStep);
    touch(0);
    world.runSeconds(3.0f);
    EXPECT_TRUE(holding());
    // Three of the five seconds are used up; without the refill the rig would let go about two
    // seconds after the second lift.
    EXPECT_LE(cam.timeLeft, 3);
    touch(1);
    world.frame(kStep);
    EXPECT_EQ(cam.timeLeft, 5);
    touch(0);
    float held = secondsUntilChasing();
    EXPECT_GE(held, 5.0f) << "the full hold again from the second lift";
    EXPECT_LT(held, 5.1f);
}

TEST_F(ChaseCameraTest, AViewChangeEndsTheHoldOnTheSameStep) {
    touch(1);
    world.frame(kStep);
    touch(0);
    world.runSeconds(1.5f);
    ASSERT_TRUE(holding());
    // Only 1.5 of the 5 seconds have passed, so the release must come from this key. CarCam sets
    // it back to 0, so that one request ends one hold.
    world.keys().setInt("CamRes", 1);
    world.frame(kStep);
    EXPECT_FALSE(holding());
    EXPECT_EQ(cam.timeLeft, 0);
    EXPECT_EQ(world.keys().getInt("CamRes"), 0);
}

TEST_F(ChaseCameraTest, RefreshDropsTheHold) {
    touch(1);
    world.frame(kStep);
    touch(0);
    world.frame(kStep);
    // Takes effect inside the call; no frame is run before the checks.
    cam.Refresh();
    EXPECT_EQ(rig.parent(), nullptr);
    EXPECT_EQ(cam.timeLeft, 0);
    EXPECT_EQ(cam.Ok, 0);
}

TEST_F(ChaseCameraTest, TheInteriorRigSitsInTheCarLookingAlongTheNose) {
    // The rig was detached by the first frame, so the next step has to put it back under the car.
    cam.insideCam = true;
    car.transform().setEulerAngles({0.0f, -45.0f, 0.0f});
    body->setVelocity({0.0f, 0.0f, 20.0f});  // sliding sideways does not turn it
    world.frame(kStep);
    EXPECT_TRUE(holding());
    Vec3 f = rig.transform().forward();
    Vec3 nose = car.transform().forward();
    // At a yaw of -45 the nose points between -X and +Z, while the car moves along +Z. Following
    // the travel would give an x of 0.
    EXPECT_NEAR(f.x, nose.x, 1e-4f);
    EXPECT_NEAR(f.z, nose.z, 1e-4f);
}

// ---- Touch orbit ----

class CameraTouchTest : public ::testing::Test {
  protected:
    CameraTouchTest() : input(Input::install(world)) {
        world.log().setEcho(false);
        // Leftovers of an earlier level, written before the first frame so that the start has
        // something to clear.
        world.keys().setInt("CamRes", 1);
        world.keys().setInt("Touch", 1);  // a finger was on the area when the last level ended
        orbit.Cam = {&orbitCamera};
        orbitCamera.transform().setEulerAngles({10.0f, 0.0f, 0.0f});
        world.frame(kStep);
    }

    // Holds a finger `pixels` to the left of where it touched down for `seconds`, reporting a
    // move every frame.
    void dragLeft(float pixels, float seconds) {
        input.feed().touchDown(1, {600.0f, 300.0f});
        world.frame(kStep);
        // Adding 0.5 rounds to the nearest frame, since the division can land just under a whole
        // number that the cast would cut down.
        int frames = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // Moving by a hundredth of a pixel each way keeps the position changing, so the finger
            // is reported as moved on every frame rather than stationary.
            float jiggle = (i % 2 == 0) ? 0.01f : -0.01f;
            input.feed().touchMove(1, {600.0f - pixels + jiggle, 300.0f});
            world.frame(kStep);
        }
        input.feed().touchUp(1, {600.0f - pixels, 300.0f});
        world.frame(kStep);
    }

    World world;
    Input& input;
    GameObject& car = world.scene().createObject("Car");
    GameObject& orbitCamera = world.scene().createObject("Orbit");
    CameraTouch& orbit = world.scene().createObject("Touch", &car).addComponent<CameraTouch>();
};

TEST_F(CameraTouchTest, StartsWithOneYawPerCameraAndClearsAStaleViewRequest) {
    EXPECT_EQ(orbit.car, &car);
    EXPECT_EQ(orbit.rotY.size(), 1u);
    // The request is deleted, not set to zero, while Touch stays as a key with the value 0.
    EXPECT_FALSE(world.keys().hasKey("CamRes"));
    EXPECT_EQ(world.keys().getInt("Touch"), 0) << "no finger is on a level that just started";
}

TEST_F(CameraTouchTest, DraggingAHundredPixelsLeftTurnsFiftyDegreesASecond) {
    world.keys().setInt("Touch", 1);
    world.keys().setInt("CamTouched", 1);
    dragLeft(100.0f, 1.0f);
    // The turn follows the distance from where the finger touched down, not its movement: 100
    // pixels give one degree per 0.02 s frame, and 50 frames give 50.
    EXPECT_NEAR(orbit.rotY[0], 50.0f, 0.1f);
    Vec3 euler = orbitCamera.transform().eulerAngles();
    EXPECT_NEAR(euler.y, 50.0f, 0.1f);
    EXPECT_NEAR(euler.x, 10.0f, 1e-3f) << "the camera keeps its pitch";
    EXPECT_EQ(orbit.initTouch.fingerId, 0) << "the lifted finger clears the drag";
    EXPECT_EQ(orbit.initTouch.position, Vec2{});
}

TEST_F(CameraTouchTest, ADragWithoutTheTouchAreaHeldTurnsTheYawButNoCamera) {
    world.keys().setInt("Touch", 0);
    world.keys().setInt("CamTouched", 1);
    dragLeft(100.0f, 0.5f);
    // Half a second at 50 degrees a second. CamTouched lets the drag turn the stored yaw, but
    // without Touch it is not applied to the camera.
    EXPECT_NEAR(orbit.rotY[0], 25.0f, 0.1f);
    EXPECT_NEAR(orbitCamera.transform().eulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(CameraTouchTest, AnOrbitCameraAddedAfterTheStartGetsItsOwnYaw) {
    GameObject& late = world.scene().createObject("LateOrbit");
    orbit.Cam.push_back(&late);
    world.keys().setInt("Touch", 1);
    world.keys().setInt("CamTouched", 1);
    dragLeft(100.0f, 1.0f);
    // The list of yaws was sized for one camera at the start and must grow along with Cam.
    ASSERT_EQ(orbit.rotY.size(), 2u);
    EXPECT_NEAR(orbit.rotY[1], 50.0f, 0.1f);
    EXPECT_NEAR(late.transform().eulerAngles().y, 50.0f, 0.1f);
}

TEST_F(CameraTouchTest, UntouchedTheYawFollowsTheCarsHeading) {
    world.keys().setInt("CamTouched", 0);
    car.transform().setEulerAngles({0.0f, 30.0f, 0.0f});
    world.frame(kStep);
    // With CamTouched at 0 the stored yaw takes over the car's heading within a frame, so a later
    // drag starts from there.
    EXPECT_NEAR(orbit.rotY[0], 30.0f, 1e-3f);
}

// ---- View selectors ----

class ViewSelectorTest : public ::testing::Test {
  protected:
    ViewSelectorTest() {
        world.log().setEcho(false);
        for (const char* name : {"1", "2", "3", "4"}) {
            views.push_back(&world.scene().createObject(name));
            // The size is read after the push, so only the first view starts active.
            views.back()->setActive(views.size() == 1);
        }
    }
    // Joins the names of all active views, so two views left on would read as "12" and fail a
    // comparison with one name.
    std::string active() const {
        std::string s;
        for (GameObject* v : views)
            if (v->activeSelf()) s += v->name();
        return s;
    }

    World world;
    std::vector<GameObject*> views;
    Text& caption = world.scene().createObject("Caption").addComponent<Text>();
};

TEST_F(ViewSelectorTest, CyclesTheViewsNamesThemAndRaisesTheInteriorFlags) {
    auto& menu = world.scene().createObject("Menu").addComponent<SimpleActivatorMenu>();
    menu.objects = views;
    menu.camSwitchButton = &caption;
    // A leftover index, set before the first frame to show that enabling the menu puts it back to
    // 0.
    menu.m_CurrentActiveObject = 2;
    world.frame(kStep);
    EXPECT_EQ(menu.m_CurrentActiveObject, 0);
    EXPECT_EQ(caption.text, "1");
    EXPECT_EQ(active(), "1") << "enabling switches no view";

    struct Step {
        const char* active;
        int tachInside;
    };
    for (Step s : {Step{"2", 0}, Step{"3", 0}, Step{"4", 1}, Step{"1", 0}, Step{"2", 0}}) {
        // Cleared before each switch, so the checks below see what this switch wrote and not a
        // value from the one before.
        world.keys().setInt("tach", 0);
        world.keys().setInt("CamRes", 0);
        menu.NextCamera();
        EXPECT_EQ(active(), s.active);
        EXPECT_EQ(caption.text, s.active);
        EXPECT_EQ(world.keys().getInt("tachInside"), s.tachInside) << s.active;
        EXPECT_EQ(world.keys().getInt("tach"), s.tachInside) << "the interior view sets tach";
        EXPECT_EQ(world.keys().getInt("CamRes"), 1) << "every switch ends a hold";
    }
}

TEST_F(ViewSelectorTest, TheCKeySwitchesAndTheTouchAreaIsRelayed) {
    Input& input = Input::install(world);
    auto& menu = world.scene().createObject("Menu").addComponent<SimpleActivatorMenu>();
    menu.objects = views;
    world.frame(kStep);
    input.feed().keyDown(KeyCode::C);
    world.frame(kStep);
    // The second frame has no new press, so a switch driven by the held key would already show
    // view 3.
    world.frame(kStep);
    EXPECT_EQ(active(), "2") << "one switch per press";

    menu.Touch(1);
    EXPECT_EQ(world.keys().getInt("Touch"), 1);
    EXPECT_EQ(world.keys().getInt("CamTouched"), 1);
    menu.Touch(0);
    EXPECT_EQ(world.keys().getInt("Touch"), 0);
    // Lifting the finger clears Touch alone. CamTouched stays up, and CarCam lowers it when its
    // hold runs out.
    EXPECT_EQ(world.keys().getInt("CamTouched"), 1);
}

TEST_F(ViewSelectorTest, ThePlainSwitchShowsOneViewAtATimeAndWritesNoKeys) {
    views[2]->setActive(true);  // a scene that left two views on
    auto& cycler = world.scene().createObject("Switch").addComponent<CameraSwitch>();
    cycler.objects = views;
    cycler.text = &caption;
    cycler.m_CurrentActiveObject = 3;
    world.frame(kStep);
    EXPECT_EQ(caption.text, "4") << "the index is not reset";
    cycler.NextCamera();
    // From index 3 the switch wraps to the first view and also turns off view 3, which was on
    // without being current.
    EXPECT_EQ(active(), "1");
    cycler.NextCamera();
    EXPECT_EQ(active(), "2");
    EXPECT_EQ(caption.text, "2");
    EXPECT_FALSE(world.keys().hasKey("tachInside"));
    EXPECT_FALSE(world.keys().hasKey("CamRes"));
}

}  // namespace
