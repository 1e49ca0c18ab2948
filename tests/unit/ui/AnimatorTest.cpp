/*
 * Drives panels through their "on" flag and checks how far they have opened and what that does to
 * touches and screen rectangles. Setting the flag picks a direction, frames then move amount()
 * between 0 (closed) and 1 (open), and jumpToState() goes to the end at once. The expected numbers
 * rest on frames of 0.02 s and a full motion of 0.25 s, so one frame moves the amount by 0.08.
 */
#include "engine/core/ui/Animator.h"
#include "unit/ui/UiFixture.h"

namespace uitest {
namespace {

class AnimatorTest : public UiFixture {
  protected:
    // The panel covers the whole 1280 x 720 reference screen and starts closed, as "on" is not yet
    // set.
    Animator& panel(const std::string& name, PanelMotion motion) {
        GameObject& o = widget(name, {0, 0}, {0, 0}, {1280, 720});
        Animator& a = o.addComponent<Animator>();
        a.motion = motion;
        return a;
    }
};

TEST_F(AnimatorTest, FrozenTimeHoldsScaledPanelsWhileUnscaledOnesOpen) {
    Animator& scaled = panel("scaled", PanelMotion::Fade);
    Animator& unscaled = panel("unscaled", PanelMotion::Fade);
    unscaled.updateMode = AnimatorUpdateMode::UnscaledTime;
    world.time().timeScale = 0.0f;  // a mission has ended
    scaled.setBool("on", true);
    unscaled.setBool("on", true);

    world.runFrames(5);  // 0.1 s of real time
    EXPECT_EQ(scaled.amount(), 0.0f);
    // 5 frames x 0.08 = 0.4; the sum of steps is compared with a tolerance, while the ends 0 and 1
    // must be exact.
    EXPECT_NEAR(unscaled.amount(), 0.4f, 1e-5f);
    // 13 frames in all make 0.26 s, just past the full motion, so the amount must stop at 1.
    world.runFrames(8);
    EXPECT_EQ(scaled.amount(), 0.0f);
    EXPECT_EQ(unscaled.amount(), 1.0f);

    world.time().timeScale = 1.0f;
    // The scaled panel kept its flag while time stood still and now needs its own 13 frames.
    world.runFrames(13);
    EXPECT_EQ(scaled.amount(), 1.0f);
}

TEST_F(AnimatorTest, ClosingRunsBackAndTogglingMidwayTurnsRound) {
    Animator& a = panel("p", PanelMotion::Fade);
    a.setBool("on", true);
    world.runFrames(5);
    EXPECT_NEAR(a.amount(), 0.4f, 1e-5f);
    a.setBool("on", !a.getBool("on"));
    // Turning round continues from 0.4 instead of restarting: 0.4 - 2 x 0.08 = 0.24.
    world.runFrames(2);
    EXPECT_NEAR(a.amount(), 0.24f, 1e-5f);
    world.runFrames(20);
    EXPECT_EQ(a.amount(), 0.0f);
    a.setBool("on", true);
    // No frame runs between the flag and the check, so the jump alone completes the motion.
    a.jumpToState();
    EXPECT_EQ(a.amount(), 1.0f);
}

TEST_F(AnimatorTest, ParametersReadFalseOrZeroUntilSet) {
    Animator& a = panel("p", PanelMotion::None);
    EXPECT_FALSE(a.getBool("on"));
    EXPECT_EQ(a.getInteger("Stage"), 0);
    a.setInteger("Stage", 3);
    a.setBool("Open", true);
    EXPECT_EQ(a.getInteger("Stage"), 3);
    EXPECT_TRUE(a.getBool("Open"));
    EXPECT_FALSE(a.getBool("on")) << "a flag of another name does not open the panel";
}

TEST_F(AnimatorTest, FadedOutPanelNeitherShowsNorTakesTouches) {
    Animator& a = panel("menu", PanelMotion::Fade);
    button("play", {600, 300}, {100, 100}, &a.gameObject());
    // The point is the centre of the button, so a miss can only come from the closed panel.
    feed.touchDown(0, {650, 350});
    frame();
    feed.touchUp(0, {650, 350});
    frame();
    EXPECT_EQ(took(), Calls{}) << "a closed panel's buttons do not react";

    a.setBool("on", true);
    // Opens the panel fully before a new finger goes down.
    world.runFrames(13);
    feed.touchDown(1, {650, 350});
    frame();
    EXPECT_EQ(took(), (Calls{"play:press"}));
}

TEST_F(AnimatorTest, SlidingPanelMovesItsButtonsWithIt) {
    Animator& a = panel("shop", PanelMotion::Slide);
    a.closedOffset = {0, 720};  // waits below the screen
    GameObject& buy = widget("buy", {0, 0}, {100, 100}, {50, 50}, &a.gameObject());
    auto rect = [&] { return buy.getComponent<RectTransform>()->screenRect(); };
    // The closed offset adds to the button's own position: 100 + 720 = 820.
    EXPECT_EQ(rect(), (Rect{100, 820, 50, 50}));

    world.service<Screen>().setSize(1920, 1080);
    // The screen is 1.5 times the reference size, so y is (100 + 720) x 1.5 = 1230 and the side 50
    // x 1.5 = 75.
    EXPECT_EQ(rect(), (Rect{150, 1230, 75, 75})) << "the offset is in reference units";
    a.setBool("on", true);
    world.runFrames(13);
    EXPECT_EQ(rect(), (Rect{150, 150, 75, 75}));
}

TEST_F(AnimatorTest, PressedPedalShrinksAboutItsPivot) {
    GameObject& pedal = widget("gas", {0, 0}, {1000, 400}, {200, 200});
    // With the pivot at bottom centre, the position below names that point: left is 1100 - 100 =
    // 1000 and top 600 - 200 = 400.
    pedal.getComponent<RectTransform>()->pivot = {0.5f, 1.0f};  // its bottom edge stays put
    pedal.getComponent<RectTransform>()->anchoredPosition = {1100, 600};
    Animator& a = pedal.addComponent<Animator>();
    a.motion = PanelMotion::Scale;
    a.closedScale = 1.0f;  // released
    a.openScale = 0.5f;    // pressed
    auto rect = [&] { return pedal.getComponent<RectTransform>()->screenRect(); };
    EXPECT_EQ(rect(), (Rect{1000, 400, 200, 200}));
    a.setBool("on", true);
    a.jumpToState();
    // At half size the pivot stays at (1100, 600), so left is 1100 - 50 = 1050 and top 600 - 100 =
    // 500.
    EXPECT_EQ(rect(), (Rect{1050, 500, 100, 100}));
}

}  // namespace
}  // namespace uitest
