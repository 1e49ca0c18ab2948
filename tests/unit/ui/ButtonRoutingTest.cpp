/*
 * Follows fingers from the platform feed to the buttons and checks which events come out and in
 * what order. A test queues touches on feed, frame() delivers them, and took() hands over the
 * events recorded since it was last asked, so each check covers one stretch of the test. A finger
 * belongs to the button it went down on until it lifts, is cancelled, or the button can no longer
 * be held. A click follows a release when the last finger lifts over the button.
 */
#include "engine/core/ui/Text.h"
#include "unit/ui/UiFixture.h"

namespace uitest {
namespace {

class ButtonRoutingTest : public UiFixture {
  protected:
    // The three areas do not overlap: gas spans x 1100-1220 and y 500-700, left 40-160 and
    // 560-680, gear 600-680 and 40-120. The touch points below depend on these numbers.
    ButtonRoutingTest()
        : gas(button("gas", {1100, 500}, {120, 200})),
          left(button("left", {40, 560}, {120, 120})),
          gear(button("gear", {600, 40}, {80, 80})) {}
    Button& gas;
    Button& left;
    Button& gear;
};

TEST_F(ButtonRoutingTest, ThreeFingersPressAndReleaseThreeButtonsIndependently) {
    feed.touchDown(0, {1150, 600});  // gas held
    frame();
    EXPECT_EQ(took(), (Calls{"gas:press"}));
    feed.touchDown(1, {100, 600});  // steering held as well
    frame();
    EXPECT_EQ(took(), (Calls{"left:press"}));
    EXPECT_TRUE(gas.pressed());
    EXPECT_TRUE(left.pressed());

    feed.touchDown(2, {640, 80});  // a third finger taps the gear button
    frame();
    // The finger drifts by a few units but is still inside the gear button, so the tap counts as a
    // click.
    feed.touchUp(2, {642, 81});
    frame();
    EXPECT_EQ(took(), (Calls{"gear:press", "gear:release", "gear:click"}));
    EXPECT_TRUE(gas.pressed()) << "the other fingers still hold their buttons";
    EXPECT_TRUE(left.pressed());

    feed.touchUp(1, {100, 600});
    frame();
    EXPECT_EQ(took(), (Calls{"left:release", "left:click"}));
    EXPECT_TRUE(gas.pressed());
    feed.touchUp(0, {1150, 600});
    frame();
    EXPECT_EQ(took(), (Calls{"gas:release", "gas:click"}));
    EXPECT_FALSE(gas.pressed());
}

TEST_F(ButtonRoutingTest, FingerSlidingOffKeepsItsButtonUntilItLifts) {
    feed.touchDown(0, {1150, 600});
    frame();
    feed.touchMove(0, {640, 80});  // slides over the gear button
    frame();
    EXPECT_EQ(took(), (Calls{"gas:press"})) << "sliding onto another button presses nothing";
    EXPECT_TRUE(gas.pressed());
    EXPECT_FALSE(gear.pressed());
    // The release goes to gas, which owns the finger, though it lifts over gear.
    feed.touchUp(0, {640, 80});
    frame();
    EXPECT_EQ(took(), (Calls{"gas:release"})) << "lifted away from the button: no click";
}

TEST_F(ButtonRoutingTest, CancelledTouchReleasesWithoutClick) {
    feed.touchDown(0, {1150, 600});
    feed.touchDown(1, {100, 600});
    frame();
    // Drops the two press events so that the next check sees just what the cancel causes.
    took();
    feed.touchCancel(0);
    frame();
    EXPECT_EQ(took(), (Calls{"gas:release"}));
    EXPECT_TRUE(left.pressed());
    // Losing focus acts like a cancel for the remaining finger: a release, no click.
    feed.releaseAll();  // the window lost focus
    frame();
    EXPECT_EQ(took(), (Calls{"left:release"}));
}

TEST_F(ButtonRoutingTest, TwoFingersOnOneButtonPressItOnce) {
    // Both points lie inside gas, near opposite corners. The button stays down until the second
    // finger lifts, and the first lift is silent.
    feed.touchDown(0, {1120, 520});
    feed.touchDown(1, {1200, 680});
    frame();
    feed.touchUp(0, {1120, 520});
    frame();
    EXPECT_EQ(took(), (Calls{"gas:press"}));
    feed.touchUp(1, {1200, 680});
    frame();
    EXPECT_EQ(took(), (Calls{"gas:release", "gas:click"}));
}

TEST_F(ButtonRoutingTest, InactiveOrNonInteractableWidgetsIgnoreTouches) {
    GameObject& panel = widget("panel", {0, 0}, {0, 0}, {1280, 720});
    Button& inside = button("inside", {300, 300}, {100, 100}, &panel);
    // Hiding the parent is enough to take its child button out of routing.
    panel.setActive(false);
    gear.setInteractable(false);
    feed.touchDown(0, {350, 350});
    feed.touchDown(1, {640, 80});
    frame();
    feed.touchUp(0, {350, 350});
    feed.touchUp(1, {640, 80});
    frame();
    EXPECT_EQ(took(), Calls{});
    EXPECT_FALSE(inside.pressed());

    panel.setActive(true);
    // The earlier touch left nothing behind: the same finger number can press the button once it
    // is visible.
    feed.touchDown(0, {350, 350});
    frame();
    EXPECT_EQ(took(), (Calls{"inside:press"}));
}

TEST_F(ButtonRoutingTest, HidingAHeldButtonReleasesIt) {
    feed.touchDown(0, {1150, 600});
    feed.touchDown(1, {100, 600});
    frame();
    took();
    // The release is raised inside setActive itself; no frame runs before the check. The same
    // holds for setInteractable below.
    gas.gameObject().setActive(false);
    EXPECT_EQ(took(), (Calls{"gas:release"})) << "a hidden pedal must not stay pressed";
    left.setInteractable(false);
    EXPECT_EQ(took(), (Calls{"left:release"}));

    // Showing the button again does not give it back the finger that is still down.
    gas.gameObject().setActive(true);
    feed.touchUp(0, {1150, 600});
    feed.touchUp(1, {100, 600});
    frame();
    EXPECT_EQ(took(), Calls{}) << "the lifted fingers no longer belong to anything";
}

TEST_F(ButtonRoutingTest, ButtonThatHidesItselfOnPressIsReleasedOnce) {
    // The button is hidden from within its own press callback, so the release happens while the
    // press is still being handled. The later lift must not add a second release or a click.
    gear.onPress.push_back([this] { gear.gameObject().setActive(false); });
    feed.touchDown(0, {640, 80});
    frame();
    feed.touchUp(0, {640, 80});
    frame();
    EXPECT_EQ(took(), (Calls{"gear:press", "gear:release"}));
}

TEST_F(ButtonRoutingTest, TopmostWidgetTakesTheTouch) {
    // Later siblings are drawn over earlier ones.
    button("over", {1100, 500}, {60, 60});
    // (1120, 520) lies inside both "over" and gas; the later sibling wins.
    feed.touchDown(0, {1120, 520});
    frame();
    EXPECT_EQ(took(), (Calls{"over:press"}));
    EXPECT_FALSE(gas.pressed());

    // An image on top blocks what is under it; a label does not.
    GameObject& label = widget("label", {0, 0}, {30, 550}, {200, 200});
    label.addComponent<Text>().text = "steer";
    GameObject& cover = widget("cover", {0, 0}, {580, 20}, {200, 200});
    cover.addComponent<Image>();
    feed.touchDown(1, {100, 600});
    feed.touchDown(2, {640, 80});
    frame();
    EXPECT_EQ(took(), (Calls{"left:press"}));
    EXPECT_FALSE(gear.pressed());
    EXPECT_EQ(events.topmostAt({640, 80}), &cover);
}

TEST_F(ButtonRoutingTest, TouchOnAButtonsChildPressesTheButton) {
    // The caption is centred on the gear button, which puts it under the touch point.
    GameObject& caption = widget("caption", {0.5f, 0.5f}, {0, 0}, {60, 30}, &gear.gameObject());
    caption.addComponent<Image>();  // catches touches itself, hands them to its button
    feed.touchDown(0, {640, 80});
    frame();
    EXPECT_EQ(took(), (Calls{"gear:press"}));
    // The finger is recorded under the button, not under the caption that was hit.
    EXPECT_EQ(events.owner(0), &gear);
}

TEST_F(ButtonRoutingTest, LaterCanvasIsOnTopBySortingOrder) {
    GameObject& overlay = world.scene().createObject("overlay");
    // The blocker fills a canvas sorted above the one holding the buttons, so its image catches
    // touches anywhere.
    overlay.addComponent<Canvas>().sortingOrder = 1;
    GameObject& blocker = world.scene().createObject("blocker", &overlay);
    blocker.addComponent<RectTransform>().stretchToParent();
    blocker.addComponent<Image>();
    feed.touchDown(0, {1150, 600});
    frame();
    EXPECT_EQ(took(), Calls{});
    // Below the buttons' canvas the blocker no longer matters. Finger 0 went down on it, so its
    // lift gives gas no release.
    overlay.getComponent<Canvas>()->sortingOrder = -1;
    feed.touchUp(0, {1150, 600});
    feed.touchDown(1, {1150, 600});
    frame();
    EXPECT_EQ(took(), (Calls{"gas:press"}));
}

TEST_F(ButtonRoutingTest, InstallingTwiceKeepsOneRouting) {
    // A second install must return the object already there. Two routings would show up below as
    // doubled events.
    EXPECT_EQ(&UiEvents::install(world), &events);
    EXPECT_EQ(&Input::install(world), &input);
    feed.touchDown(0, {640, 80});
    frame();
    feed.touchUp(0, {640, 80});
    frame();
    EXPECT_EQ(took(), (Calls{"gear:press", "gear:release", "gear:click"}));
}

TEST_F(ButtonRoutingTest, SceneChangeForgetsHeldButtons) {
    // The scene has to be registered before load(1) can find it.
    world.scenes().registerScene(1, "next", [](Scene&) {});
    feed.touchDown(0, {1150, 600});
    frame();
    world.scenes().load(1);
    frame();  // the old scene and its buttons are gone at the end of this frame
    // The gas, left and gear references dangle from here on, so the test asks events instead of
    // the buttons.
    EXPECT_EQ(events.owner(0), nullptr);
    feed.touchUp(0, {1150, 600});
    frame();  // lifting the finger touches nothing that is gone
}

}  // namespace
}  // namespace uitest
