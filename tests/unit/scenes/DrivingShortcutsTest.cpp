/*
 * Sends gamepad and keyboard events through the input feed to a level's driving controls and
 * checks the integers they leave in the world's key store. Each test feeds some input, runs a
 * frame for the controls to act on it, and then reads the keys. The fixture builds the controls
 * for a bare car object with fuel in its tank.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/UiEvents.h"
#include "scenes/prefabs/DrivingControls.h"
#include "state/Keys.h"

using namespace engine;

namespace {

// The driving controls of a level, driven from a gamepad and a keyboard.
class DrivingShortcutsTest : public ::testing::Test {
  protected:
    DrivingShortcutsTest() {
        world.log().setEcho(false);
        world.keys().setFloat(keys::fuelCar(0), 5.0f);  // half a tank
        buildDrivingControls(world.scene(), world.scene().createObject("Car"), 0);
        feed.gamepadAdded(3, "pad");
        world.frame(0.02f);  // the level starts: drive selected, the tank holds fuel
    }
    void frame() { world.frame(0.02f); }
    int key(const char* name) { return world.keys().getInt(name); }

    World world;
    // Declared after world because its initializer uses it. That initializer runs before the
    // constructor's body, so the UI events are installed by the time the controls are built.
    InputFeed& feed = UiEvents::install(world).input().feed();
};

TEST_F(DrivingShortcutsTest, TriggersWorkThePedals) {
    ASSERT_EQ(key("Drive"), 1);
    feed.gamepadAxis(3, GamepadAxis::RightTrigger, 1.0f);
    frame();
    EXPECT_EQ(key("Acc"), 1);
    feed.gamepadAxis(3, GamepadAxis::RightTrigger, 0.0f);
    // A pull of 0.8 must count as a press: the key holds a whole number, so Brk reads 1.
    feed.gamepadAxis(3, GamepadAxis::LeftTrigger, 0.8f);
    frame();
    EXPECT_EQ(key("Acc"), 0);
    EXPECT_EQ(key("Brk"), 1);
    feed.gamepadAxis(3, GamepadAxis::LeftTrigger, 0.0f);
    frame();
    EXPECT_EQ(key("Brk"), 0);
}

TEST_F(DrivingShortcutsTest, PadButtonsShiftAndArrowKeysDrive) {
    feed.gamepadButton(3, GamepadButton::DpadDown, true);
    frame();
    feed.gamepadButton(3, GamepadButton::DpadDown, false);
    frame();
    EXPECT_EQ(key("Drive"), 0) << "reverse";
    feed.gamepadButton(3, GamepadButton::A, true);
    frame();
    EXPECT_EQ(key("HandB"), 1);
    feed.gamepadButton(3, GamepadButton::A, false);
    feed.keyDown(KeyCode::UpArrow);
    frame();
    EXPECT_EQ(key("HandB"), 0);
    EXPECT_EQ(key("Acc"), -1) << "gas in reverse";
}

// A desktop player shifts with the letters on the keys.
TEST_F(DrivingShortcutsTest, LetterKeysWorkTheGearSelector) {
    struct Case {
        KeyCode key;
        const char* written;
        int value;
    };
    // Drive starts at 1, so D comes after R and N have moved it to 0 and 2; tried first, it would
    // pass even if the key did nothing.
    for (Case c : {Case{KeyCode::R, "Drive", 0}, Case{KeyCode::N, "Drive", 2},
                   Case{KeyCode::D, "Drive", 1}, Case{KeyCode::S, "Sport", 1}}) {
        feed.keyDown(c.key);
        frame();
        feed.keyUp(c.key);
        frame();
        EXPECT_EQ(key(c.written), c.value) << c.written;
    }
}

}  // namespace
