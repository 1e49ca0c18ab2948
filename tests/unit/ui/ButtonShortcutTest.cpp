/*
 * Feeds touches, keys and gamepad events to a small scene and compares the calls its buttons
 * receive. Input takes effect in frame(), so each change is followed by one, while took() hands
 * over the calls gathered since it was last asked. The pedal on the right trigger serves most
 * tests; others add a button of their own. Together they pin down when a held input presses, keeps
 * or lets go of its button.
 */
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/ButtonShortcut.h"
#include "unit/ui/UiFixture.h"

namespace uitest {
namespace {

class ButtonShortcutTest : public UiFixture {
  protected:
    ButtonShortcutTest() : gas(button("gas", {1100, 500}, {120, 200})) {
        auto& trigger = gas.gameObject().addComponent<ButtonShortcut>();
        trigger.gamepadAxis = GamepadAxis::RightTrigger;
        feed.gamepadAdded(1, "pad");
    }
    // Sets the trigger and runs one frame. The value stays until the next call, so later frames
    // still see it held.
    void trigger(float v) {
        feed.gamepadAxis(1, GamepadAxis::RightTrigger, v);
        frame();
    }
    Button& gas;
};

// Pressing and releasing use different levels: 0.4 does not press but 0.6 does, and once pressed
// 0.35 still holds while 0.1 lets go. With a single level, the dip from 0.6 to 0.35 and back would
// release and press again.
TEST_F(ButtonShortcutTest, TriggerHoldsThePedalWithoutChattering) {
    trigger(0.4f);
    EXPECT_EQ(took(), Calls{});
    trigger(0.6f);
    EXPECT_EQ(took(), (Calls{"gas:press"}));
    trigger(0.35f);  // eased off, still above the release point
    trigger(0.55f);
    EXPECT_EQ(took(), Calls{});
    EXPECT_TRUE(gas.pressed());
    trigger(0.1f);
    EXPECT_EQ(took(), (Calls{"gas:release", "gas:click"}));
}

TEST_F(ButtonShortcutTest, FingerAndTriggerTogetherPressOnceAndReleaseWhenBothLetGo) {
    feed.touchDown(0, {1150, 600});
    frame();
    // The trigger joins a pedal the finger already holds, so there is no second press, and lifting
    // the finger leaves the trigger holding it.
    trigger(1.0f);
    feed.touchUp(0, {1150, 600});
    frame();
    EXPECT_EQ(took(), (Calls{"gas:press"}));
    trigger(0.0f);
    EXPECT_EQ(took(), (Calls{"gas:release", "gas:click"}));
}

TEST_F(ButtonShortcutTest, KeysAndGamepadButtonsPressTheirButtons) {
    Button& gear = button("gear", {600, 40}, {80, 80});
    auto& shortcut = gear.gameObject().addComponent<ButtonShortcut>();
    shortcut.key = KeyCode::G;
    shortcut.gamepadButton = GamepadButton::A;
    feed.keyDown(KeyCode::G);
    frame();
    feed.keyUp(KeyCode::G);
    frame();
    feed.gamepadButton(1, GamepadButton::A, true);
    frame();
    feed.gamepadButton(1, GamepadButton::A, false);
    frame();
    EXPECT_EQ(took(), (Calls{"gear:press", "gear:release", "gear:click", "gear:press",
                             "gear:release", "gear:click"}));
}

TEST_F(ButtonShortcutTest, HiddenOrLockedButtonsAreNotPressed) {
    trigger(1.0f);
    took();
    gas.gameObject().setActive(false);
    // Hiding releases the pedal at once, without waiting for a frame, and gives no click because
    // the player did not let go.
    EXPECT_EQ(took(), (Calls{"gas:release"}));
    frame();
    EXPECT_EQ(took(), Calls{});
    gas.gameObject().setActive(true);
    // No new trigger event is fed: the value is still 1.0, and being held is enough to press a
    // button that becomes available.
    frame();
    EXPECT_EQ(took(), (Calls{"gas:press"})) << "the pedal appears under the held trigger";
    gas.setInteractable(false);
    EXPECT_EQ(took(), (Calls{"gas:release"}));
    frame();
    EXPECT_EQ(took(), Calls{}) << "a locked pedal stays up";
    gas.setInteractable(true);
    frame();
    EXPECT_EQ(took(), (Calls{"gas:press"}));
}

TEST_F(ButtonShortcutTest, ClosedPanelsButtonsAreNotPressedButAHeldOneLetsGoWithItsInput) {
    GameObject& menu = widget("menu", {0, 0}, {0, 0}, {1280, 720});
    Animator& anim = menu.addComponent<Animator>();
    anim.motion = PanelMotion::Fade;
    Button& replay = button("replay", {600, 300}, {100, 60}, &menu);
    replay.gameObject().addComponent<ButtonShortcut>().key = KeyCode::R;
    feed.keyDown(KeyCode::R);
    frame();
    EXPECT_EQ(took(), Calls{}) << "the menu is closed";
    feed.keyUp(KeyCode::R);
    frame();  // a key changes once a frame: the new press comes after the release is seen
    anim.setBool("on", true);
    anim.jumpToState();
    feed.keyDown(KeyCode::R);
    frame();
    EXPECT_EQ(took(), (Calls{"replay:press"}));
    // Unlike a hidden or locked button, one whose panel closes stays pressed until its key goes
    // up, and then it still clicks.
    anim.setBool("on", false);
    anim.jumpToState();
    feed.keyUp(KeyCode::R);
    frame();
    EXPECT_EQ(took(), (Calls{"replay:release", "replay:click"}));
}

TEST_F(ButtonShortcutTest, AShortcutAddedOrEnabledWhileTheSceneRunsWorksAtOnce) {
    frame();  // the scene has started
    Button& horn = button("horn", {600, 40}, {80, 80});
    auto& shortcut = horn.gameObject().addComponent<ButtonShortcut>();
    shortcut.key = KeyCode::H;
    feed.keyDown(KeyCode::H);
    frame();
    EXPECT_EQ(took(), (Calls{"horn:press"}));
    feed.keyUp(KeyCode::H);
    frame();
    took();
    shortcut.setEnabled(false);
    feed.keyDown(KeyCode::H);
    frame();
    EXPECT_EQ(took(), Calls{}) << "a disabled shortcut presses nothing";
    // H has been down since the shortcut was disabled, so enabling it presses the button without a
    // new key event.
    shortcut.setEnabled(true);
    frame();
    EXPECT_EQ(took(), (Calls{"horn:press"}));
}

TEST_F(ButtonShortcutTest, NoGamepadNoPress) {
    feed.gamepadRemoved(1);
    frame();
    EXPECT_EQ(took(), Calls{});
    EXPECT_FALSE(gas.pressed());
}

}  // namespace
}  // namespace uitest
