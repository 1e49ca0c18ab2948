/*
 * Exercises five small, independent interface components: background music, a click sound, a
 * loading spinner, coin labels and an animation toggle. Each test puts a component on a bare
 * object, assigns the pointers it needs, then runs frames or calls it directly. Settings and
 * balances reach the components through the key store, and key presses through the input feed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "instruments/Coins.h"
#include "instruments/OpenElement.h"
#include "instruments/PressSound.h"
#include "instruments/bgMusic.h"
#include "instruments/loadBar.h"

using namespace engine;

namespace {

class InterfacePiecesTest : public ::testing::Test {
  protected:
    InterfacePiecesTest() { world.log().setEcho(false); }
    GameObject& object(const char* name) { return world.scene().createObject(name); }
    World world;
};

TEST_F(InterfacePiecesTest, MusicStartsUnlessThePlayerMutedIt) {
    for (int muted : {0, 1}) {
        // A new world for each case makes the component start afresh and keeps the first case's
        // key and source out of the second.
        World w;
        w.keys().setInt("Music", muted);
        GameObject& o = w.scene().createObject("Music");
        auto& music = o.addComponent<bgMusic>();
        music.music = &o.addComponent<AudioSource>();
        w.frame(0.02f);
        // The count is 1 even when muted, so it cannot tell the two cases apart; isPlaying() can.
        EXPECT_EQ(music.music->playCount(), 1) << muted;
        EXPECT_EQ(music.music->isPlaying(), muted == 0) << muted;
    }
}

TEST_F(InterfacePiecesTest, PressPlaysTheClickEveryTime) {
    GameObject& o = object("Click");
    auto& sound = o.addComponent<PressSound>();
    sound.audio = &o.addComponent<AudioSource>();
    sound.Press();
    // The second press comes with no frame in between, while the first click is still playing, and
    // has to count as well.
    sound.Press();
    EXPECT_EQ(sound.audio->playCount(), 2);
    EXPECT_TRUE(sound.audio->isPlaying());
}

TEST_F(InterfacePiecesTest, LoadingSpinnerTurnsClockwiseAtHalfATurnASecond) {
    GameObject& o = object("Spinner");
    auto& rect = o.addComponent<RectTransform>();
    auto& spinner = o.addComponent<loadBar>();
    world.runSeconds(0.5f);
    // Half a turn a second is 180 degrees, so 0.5 s gives 90.
    EXPECT_NEAR(spinner.rot, 90.0f, 1e-3f);
    EXPECT_NEAR(rect.rotation, 90.0f, 1e-3f) << "clockwise on the screen";
    // Positive z turns anticlockwise, so a clockwise 90 is stored as -90 and read back as 270.
    EXPECT_NEAR(o.transform().localEulerAngles().z, 270.0f, 1e-2f) << "-90 about z";
}

TEST_F(InterfacePiecesTest, CoinsShowTheBalanceWithThousandsSeparatorsInEveryLabel) {
    GameObject& o = object("Coins");
    auto& coins = o.addComponent<Coins>();
    coins.coin = {&object("Top").addComponent<Text>(), &object("Shop").addComponent<Text>()};
    // The balances cover no separator, one and two, and zero must show as a digit and not as an
    // empty label.
    for (auto [balance, text] :
         {std::pair{0, "0"}, std::pair{12500, "12,500"}, std::pair{1234567, "1,234,567"}}) {
        world.keys().setInt("Coins", balance);
        // One frame after the key changes, both labels must already show the new balance.
        world.frame(0.02f);
        EXPECT_EQ(coins.coin[0]->text, text);
        EXPECT_EQ(coins.coin[1]->text, text);
    }
}

TEST_F(InterfacePiecesTest, TheElementKeyTogglesTheAnimationStateOnePressAtATime) {
    Input& input = Input::install(world);
    GameObject& o = object("Bonnet");
    auto& animator = o.addComponent<Animator>();
    auto& element = o.addComponent<OpenElement>();
    element.keyboard = KeyCode::O;
    // The first frame lets the element find the Animator on its own object; the test never assigns
    // Opening.
    world.frame(0.02f);
    EXPECT_EQ(element.Opening, &animator);

    std::vector<int> states;
    for (int press = 0; press < 3; ++press) {
        input.feed().keyDown(KeyCode::O);
        world.frame(0.02f);
        world.frame(0.02f);  // held: no second toggle
        input.feed().keyUp(KeyCode::O);
        world.frame(0.02f);
        states.push_back(animator.getInteger("EtatAnim"));
    }
    // The state starts outside the pair, goes to 1 on the first press and then alternates between
    // 2 and 1.
    EXPECT_EQ(states, (std::vector<int>{1, 2, 1}));
    input.feed().keyDown(KeyCode::P);
    world.frame(0.02f);
    EXPECT_EQ(animator.getInteger("EtatAnim"), 1) << "other keys leave it alone";
}

}  // namespace
