/*
 * Checks how raw device events become the input state that game code reads. Tests push events into
 * the feed, run a frame, and read touches, keys, axes and gamepads from Input; nothing pushed is
 * visible until a frame has run. An event that would hide an earlier one of the same finger, key
 * or button in the same frame is held back to a later frame, so several tests run one frame per
 * expected state. Named axes differ in that an on-screen control sets them directly, without the
 * feed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/input/Input.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
  protected:
    InputTest() : input(Input::install(world)) { world.log().setEcho(false); }

    // One frame, as the loop runs it.
    void frame() { world.frame(0.02f); }
    // Lists the phases in the order Input keeps its touches, so a comparison checks order and
    // count as well.
    std::vector<TouchPhase> phases() const {
        std::vector<TouchPhase> out;
        for (const Touch& t : input.touches()) out.push_back(t.phase);
        return out;
    }

    // The order of these members matters: input is installed into the world and feed is taken from
    // input, so each must be built after the one above it.
    World world;
    Input& input;
    InputFeed& feed = input.feed();
};

using P = TouchPhase;

TEST_F(InputTest, TouchGoesThroughItsPhasesAndEndedLastsOneFrame) {
    feed.touchDown(3, {100, 200});
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].fingerId, 3);
    EXPECT_EQ(input.touches()[0].phase, P::Began);
    EXPECT_EQ(input.touches()[0].position, (Vec2{100, 200}));

    frame();
    EXPECT_EQ(phases(), std::vector<P>{P::Stationary});

    feed.touchMove(3, {110, 190});
    feed.touchMove(3, {130, 180});
    frame();
    EXPECT_EQ(input.touches()[0].phase, P::Moved);
    // The change is measured over the whole frame, from (100, 200) to (130, 180), not from the
    // middle position (110, 190).
    EXPECT_EQ(input.touches()[0].deltaPosition, (Vec2{30, -20})) << "moves add up within a frame";

    frame();
    EXPECT_EQ(input.touches()[0].phase, P::Stationary);
    EXPECT_EQ(input.touches()[0].deltaPosition, (Vec2{0, 0}));

    feed.touchUp(3, {130, 180});
    frame();
    EXPECT_EQ(phases(), std::vector<P>{P::Ended});
    // An ended touch stays listed for the frame that reports it and is dropped by the next.
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, CancelledTouchIsListedForOneFrame) {
    feed.touchDown(1, {5, 5});
    frame();
    feed.touchCancel(1);
    frame();
    EXPECT_EQ(phases(), std::vector<P>{P::Canceled});
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, TapFasterThanAFrameIsSeenToBeginThenToEnd) {
    feed.touchDown(0, {10, 10});
    feed.touchUp(0, {12, 10});
    feed.touchDown(0, {50, 50});  // a second tap by the same finger, still before the frame
    // Three events wait here and each needs a frame of its own: the down shows as Began, the up
    // waits and shows as Ended, and the second down waits until that end has been seen.
    frame();
    EXPECT_EQ(phases(), std::vector<P>{P::Began});
    frame();
    EXPECT_EQ(phases(), std::vector<P>{P::Ended});
    EXPECT_EQ(input.touches()[0].position, (Vec2{12, 10}));
    frame();
    EXPECT_EQ(phases(), std::vector<P>{P::Began});
    EXPECT_EQ(input.touches()[0].position, (Vec2{50, 50}));
}

TEST_F(InputTest, FingersComeAndGoIndependently) {
    feed.touchDown(0, {1, 1});
    frame();
    feed.touchDown(1, {2, 2});
    feed.touchDown(2, {3, 3});
    feed.touchMove(0, {9, 9});
    frame();
    EXPECT_EQ(phases(), (std::vector<P>{P::Moved, P::Began, P::Began}));
    feed.touchUp(0, {9, 9});
    frame();
    // The finished finger keeps its place in the list for this frame; once it goes, fingers 1 and
    // 2 move up in their old order.
    EXPECT_EQ(phases(), (std::vector<P>{P::Ended, P::Stationary, P::Stationary}));
    frame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touches()[0].fingerId, 1);
    EXPECT_EQ(input.touches()[1].fingerId, 2);
    EXPECT_EQ(input.findTouch(0), nullptr);
}

TEST_F(InputTest, EventsForUnknownFingersAreIgnored) {
    feed.touchMove(7, {1, 1});
    feed.touchUp(8, {1, 1});
    feed.touchCancel(9);
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    // A second frame shows that the events were dropped, not held back.
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

// Counts the presses and releases of W that physics steps see.
class StepKeyWatcher : public Component {
  public:
    void fixedUpdate() override {
        Input& input = world().service<Input>();
        // The bool adds 0 or 1, so a step that sees the same press again would push the total too
        // high. Inside fixedUpdate the answer is per step, not per frame.
        downs += input.getKeyDown(KeyCode::W);
        ups += input.getKeyUp(KeyCode::W);
    }
    int downs = 0, ups = 0;
};

TEST_F(InputTest, PhysicsStepsSeeEveryPressAndReleaseOnceEvenAcrossFramesWithoutAStep) {
    auto& watcher = world.scene().createObject("watcher").addComponent<StepKeyWatcher>();
    frame();
    world.time().timeScale = 0.0f;  // frozen: frames run, steps do not
    feed.keyDown(KeyCode::W);
    frame();
    feed.keyUp(KeyCode::W);
    frame();
    EXPECT_EQ(watcher.downs, 0);
    world.time().timeScale = 1.0f;
    // The two frames owe a step each. Only the totals are checked afterwards, so it is left open
    // which step sees the press and which the release.
    frame();
    frame();
    EXPECT_EQ(watcher.downs, 1) << "the press made while frozen reaches the next step";
    EXPECT_EQ(watcher.ups, 1) << "and so does the release";

    // Several steps in one frame see a press once.
    feed.keyDown(KeyCode::W);
    // The frame is long enough for several steps, yet the total rises by just one, from 1 to 2.
    world.frame(0.06f);
    EXPECT_EQ(watcher.downs, 2);
    EXPECT_TRUE(input.getKeyDown(KeyCode::W)) << "the frame update still sees it this frame";
}

TEST_F(InputTest, KeyDownAndUpLastOneFrame) {
    feed.keyDown(KeyCode::W);
    frame();
    EXPECT_TRUE(input.getKeyDown(KeyCode::W));
    EXPECT_TRUE(input.getKey(KeyCode::W));
    EXPECT_FALSE(input.getKeyDown(KeyCode::S));

    feed.keyDown(KeyCode::W, true);  // auto-repeat is not a new press
    frame();
    EXPECT_FALSE(input.getKeyDown(KeyCode::W));
    EXPECT_TRUE(input.getKey(KeyCode::W));

    feed.keyUp(KeyCode::W);
    frame();
    EXPECT_TRUE(input.getKeyUp(KeyCode::W));
    EXPECT_FALSE(input.getKey(KeyCode::W));
    frame();
    EXPECT_FALSE(input.getKeyUp(KeyCode::W));
}

// What the key was in each frame: held, and pressed or released in it.
struct KeyFrame {
    bool held, down, up;
    // The defaulted comparison lets whole frames, and vectors of them, be checked in one
    // expectation.
    bool operator==(const KeyFrame&) const = default;
};

// A tap quicker than a frame is seen held for one frame, then released, like a touch; two taps
// are two presses, a press right after a release waits for the next frame too, and what came
// after a held-back event waits behind it.
TEST_F(InputTest, ATapWithinOneFrameIsHeldForOneFrame) {
    // Each call runs a frame before reading, so the calls must stand in frame order. Reading a
    // second key for the same frame has to go through input directly, as is done for D below.
    auto seen = [&](KeyCode key) {
        frame();
        return KeyFrame{input.getKey(key), input.getKeyDown(key), input.getKeyUp(key)};
    };
    feed.keyDown(KeyCode::E);
    feed.keyUp(KeyCode::E);
    EXPECT_EQ(seen(KeyCode::E), (KeyFrame{true, true, false}));
    EXPECT_EQ(seen(KeyCode::E), (KeyFrame{false, false, true}));
    EXPECT_EQ(seen(KeyCode::E), (KeyFrame{false, false, false}));

    for (int tap = 0; tap < 2; ++tap) {
        feed.keyDown(KeyCode::R);
        feed.keyUp(KeyCode::R);
    }
    feed.keyDown(KeyCode::D);  // pressed after the taps: it keeps its place after them
    std::vector<KeyFrame> frames;
    std::vector<bool> dHeld;
    for (int i = 0; i < 5; ++i) {
        frames.push_back(seen(KeyCode::R));
        dHeld.push_back(input.getKey(KeyCode::D));
    }
    // The four R events spread over four frames, press and release in turn, and the fifth frame is
    // quiet.
    EXPECT_EQ(frames, (std::vector<KeyFrame>{{true, true, false},
                                             {false, false, true},
                                             {true, true, false},
                                             {false, false, true},
                                             {false, false, false}}));
    // D waits behind the taps: the second release of R is applied in the fourth frame, and D, next
    // in line, is applied in that same frame.
    EXPECT_EQ(dHeld, (std::vector<bool>{false, false, false, true, true}));

    feed.keyUp(KeyCode::D);
    feed.keyDown(KeyCode::D);
    // D is still held from before, so its release can be applied at once. The new press would hide
    // that release and waits one frame.
    EXPECT_EQ(seen(KeyCode::D), (KeyFrame{false, false, true}));
    EXPECT_EQ(seen(KeyCode::D), (KeyFrame{true, true, false})) << "pressed again";
}

TEST_F(InputTest, AGamepadButtonTapWithinOneFrameIsHeldForOneFrame) {
    feed.gamepadAdded(4, "pad");
    feed.gamepadButton(4, GamepadButton::Y, true);
    // Gamepad buttons follow the same rule as keys: the release waits until a frame has shown the
    // button held.
    feed.gamepadButton(4, GamepadButton::Y, false);
    frame();
    ASSERT_NE(input.gamepad(), nullptr);
    EXPECT_TRUE(input.gamepad()->button(GamepadButton::Y));
    EXPECT_TRUE(input.gamepad()->buttonDown(GamepadButton::Y));
    frame();
    EXPECT_FALSE(input.gamepad()->button(GamepadButton::Y));
    EXPECT_TRUE(input.gamepad()->buttonUp(GamepadButton::Y));
}

TEST_F(InputTest, TypedTextAndBackspacesBelongToOneFrame) {
    feed.text("Gr");
    feed.text("ü");
    feed.keyDown(KeyCode::Backspace);
    feed.keyDown(KeyCode::Backspace, true);
    frame();
    EXPECT_EQ(input.inputString(), "Grü");
    // The count takes in the first press and the repeat, although a repeat does not count as a new
    // press for getKeyDown.
    EXPECT_EQ(input.backspaces(), 2) << "auto-repeat deletes again";
    frame();
    EXPECT_EQ(input.inputString(), "");
    EXPECT_EQ(input.backspaces(), 0);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverythingHeld) {
    feed.touchDown(0, {1, 1});
    feed.keyDown(KeyCode::W);
    frame();
    feed.touchDown(1, {2, 2});  // touched down in the same frame as the focus loss
    feed.keyDown(KeyCode::E);   // so was this key
    // Finger 0 and W were already seen, so they are let go in the next frame. Finger 1 and E are
    // new, and their release waits a frame so that their beginning is seen first.
    feed.releaseAll();
    frame();
    EXPECT_EQ(phases(), (std::vector<P>{P::Canceled, P::Began}));
    EXPECT_TRUE(input.getKeyUp(KeyCode::W));
    EXPECT_FALSE(input.getKey(KeyCode::W));
    EXPECT_TRUE(input.getKey(KeyCode::E));
    frame();
    EXPECT_EQ(phases(), std::vector<P>{P::Canceled}) << "the new finger is seen, then cancelled";
    EXPECT_TRUE(input.getKeyUp(KeyCode::E)) << "and so is the new key";
    EXPECT_FALSE(input.getKey(KeyCode::E));
}

TEST_F(InputTest, NamedAxisIsSetByItsControlAndReadByName) {
    EXPECT_EQ(input.getAxis("Horizontal"), 0.0f);
    // A name that was never registered reads as 0, so callers need no check first; the same holds
    // again after unregisterAxis.
    EXPECT_EQ(input.getAxis("nothing"), 0.0f);
    VirtualAxis& axis = input.registerAxis("Horizontal");
    EXPECT_EQ(&input.registerAxis("Horizontal"), &axis) << "a second control shares the axis";
    axis.update(-0.4f);
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), -0.4f);

    VirtualAxis& other = input.registerAxis("Throttle");
    other.update(0.7f);
    EXPECT_FLOAT_EQ(input.getAxis("Throttle"), 0.7f);
    input.unregisterAxis("Throttle");
    EXPECT_FALSE(input.axisRegistered("Throttle"));
    EXPECT_EQ(input.getAxis("Throttle"), 0.0f);
}

TEST_F(InputTest, ArrowKeysAndStickDriveTheAxisWhenTheyGoFurther) {
    VirtualAxis& axis = input.registerAxis("Horizontal");
    axis.update(0.3f);
    feed.keyDown(KeyCode::LeftArrow);
    frame();
    // The input furthest from the centre wins: -1 from the key beats 0.3 from the control.
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), -1.0f);
    feed.keyUp(KeyCode::LeftArrow);
    feed.gamepadAdded(4, "pad");
    feed.gamepadAxis(4, GamepadAxis::LeftX, 0.1f);  // inside the dead zone
    frame();
    // With the key up and the stick's 0.1 counted as nothing, the control's 0.3 shows again; it
    // was never overwritten.
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 0.3f);
    feed.gamepadAxis(4, GamepadAxis::LeftX, 1.0f);
    feed.gamepadAxis(4, GamepadAxis::LeftY, -1.0f);
    frame();
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 1.0f);
    // No control has registered "Vertical", yet the stick drives it. The raw LeftY of -1 has its
    // sign turned.
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 1.0f) << "stick pushed up reads positive";
}

TEST_F(InputTest, AxesReturnToCentreWhenTheSceneChanges) {
    input.registerAxis("Horizontal").update(1.0f);
    // The next scene builds nothing, so the 0 read below comes from the change of scene and not
    // from a control in it.
    world.scenes().registerScene(1, "next", [](Scene&) {});
    world.scenes().load(1);
    frame();
    EXPECT_EQ(input.getAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, GamepadsConnectReportAndDisconnect) {
    EXPECT_EQ(input.gamepad(), nullptr) << "no gamepad is no error";
    feed.gamepadAdded(11, "first");
    feed.gamepadAdded(12, "second");
    feed.gamepadAxis(12, GamepadAxis::RightTrigger, 1.7f);
    feed.gamepadAxis(12, GamepadAxis::LeftX, -3.0f);
    feed.gamepadAxis(12, GamepadAxis::LeftTrigger, -0.5f);
    feed.gamepadButton(12, GamepadButton::A, true);
    feed.gamepadButton(99, GamepadButton::A, true);  // not connected
    frame();
    ASSERT_EQ(input.gamepads().size(), 2u);
    // The argument is a place in the list, not the device id: 1 is the second pad, whose id is 12.
    const Gamepad* pad = input.gamepad(1);
    EXPECT_EQ(pad->name, "second");
    // Values are clamped to the range of their axis: 1.7 becomes 1 on a trigger and -3 becomes -1
    // on a stick.
    EXPECT_EQ(pad->axis(GamepadAxis::RightTrigger), 1.0f);
    EXPECT_EQ(pad->axis(GamepadAxis::LeftX), -1.0f);
    EXPECT_EQ(pad->axis(GamepadAxis::LeftTrigger), 0.0f) << "triggers do not go below 0";
    EXPECT_TRUE(pad->buttonDown(GamepadButton::A));
    frame();
    EXPECT_FALSE(input.gamepad(1)->buttonDown(GamepadButton::A));
    EXPECT_TRUE(input.gamepad(1)->button(GamepadButton::A));

    feed.gamepadRemoved(11);
    frame();
    ASSERT_EQ(input.gamepads().size(), 1u);
    // With pad 11 gone, pad 12 moves to the front and becomes the one returned when no place is
    // given.
    EXPECT_EQ(input.gamepad()->id, 12);
}

TEST_F(InputTest, ValuesThatAreNotNumbersAreRejectedAndLogged) {
    feed.acceleration({0.5f, -1.0f, 0.0f});
    frame();
    EXPECT_EQ(input.acceleration(), (Vec3{0.5f, -1.0f, 0.0f}));

    feed.gamepadAdded(1, "pad");
    feed.gamepadAxis(1, GamepadAxis::LeftX, 0.5f);
    frame();
    feed.acceleration({NAN, 0.0f, 0.0f});
    feed.gamepadAxis(1, GamepadAxis::LeftX, NAN);
    feed.touchDown(0, {NAN, 3.0f});
    frame();
    // A rejected value changes nothing: the last good acceleration and stick position stay, and
    // the touch never begins.
    EXPECT_EQ(input.acceleration(), (Vec3{0.5f, -1.0f, 0.0f}));
    EXPECT_EQ(input.gamepad()->axis(GamepadAxis::LeftX), 0.5f);
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(world.log().contains("Input: ignored an acceleration that is not a number"));
    EXPECT_TRUE(world.log().contains("Input: ignored a gamepad axis value that is not a number"));
    EXPECT_TRUE(world.log().contains("Input: ignored a touch position that is not a number"));
}

TEST_F(InputTest, RumbleRequestIsClampedAndTakenOnce) {
    EXPECT_FALSE(input.takeRumbleRequest());
    input.rumble(0.2f, 0.3f, 1.0f);
    input.rumble(2.0f, -1.0f, 0.5f);  // the latest wins
    // Taking the request also clears it, so a second take finds nothing. Strengths are clamped to
    // 0..1, here 2 to 1 and -1 to 0, while the duration stays at 0.5.
    auto r = input.takeRumbleRequest();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->lowFrequency, 1.0f);
    EXPECT_EQ(r->highFrequency, 0.0f);
    EXPECT_EQ(r->seconds, 0.5f);
    EXPECT_FALSE(input.takeRumbleRequest());
}

}  // namespace
