#include <functional>

#include "engine/core/app/StartScene.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Image.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "menus/Tutorial.h"
#include "missions/LevelCityScript.h"
#include "scenes/levels/CityLevel.h"
#include "state/Keys.h"
#include "unit/menus/MenuSceneFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr int kCityScene = 3;
constexpr int kBalls = 10;
constexpr int kGasFinger = 0;

// The game from a fresh save: the intro, the main menu, a stage picked and played on the
// on-screen pedals in real physics, its result, and the way back to the menu.
class WholeFlowTest : public MenuSceneTest {
  protected:
    WholeFlowTest() {
        engine::PhysicsWorld::install(world);
        registerCity(world);
    }
    bool runUntil(const std::function<bool()>& done, float maxSeconds) {
        for (int n = 1; n * kStep <= maxSeconds; ++n) {
            world.frame(kStep);
            if (done()) return true;
        }
        return false;
    }
    bool inScene(int index) {
        return world.scenes().activeIndex() == index && world.scene().started();
    }
    // Puts the car on a ball's approach, facing it, and drives in on the gas pedal.
    bool driveInto(LevelCityScript& mission, GameObject& ball, bool last) {
        GameObject* car = world.scene().findWithTag("Player");
        auto* body = car->getComponent<engine::RigidBody>();
        Vec3 at = ball.findChild("Approach")->transform().position();
        Vec3 ahead = ball.transform().position() - at;
        ahead.y = 0.0f;
        body->teleport(at + Vec3{0.0f, 0.05f, 0.0f},
                       engine::Quat::lookRotation(ahead.normalized()));
        body->setVelocity({});
        body->setAngularVelocity({});
        const int before = keys().getInt(keys::Find);
        auto& feed = world.service<engine::Input>().feed();
        const engine::Vec2 gas = world.scene()
                                     .find("GasPedal")
                                     ->getComponent<engine::RectTransform>()
                                     ->screenRect()
                                     .center();
        feed.touchDown(kGasFinger, gas);
        bool touched = runUntil(
            [&] {
                if (last) mission.timer = 250.0f;  // a steady finish time for the reward
                return keys().getInt(keys::Find) > before;
            },
            8.0f);
        feed.touchUp(kGasFinger, gas);
        return touched;
    }
};

TEST_F(WholeFlowTest, AFreshSavePlaysHideAndSeekAndTheMenuCreditsItOnce) {
    // As `redline` without a scene starts: at the intro.
    ASSERT_TRUE(engine::loadStartScene(world.scenes(), std::nullopt));
    world.frame(kStep);
    ASSERT_EQ(world.scenes().activeIndex(), kIntroSceneIndex);
    ASSERT_TRUE(runUntil([&] { return inScene(kMainMenuSceneIndex); }, 10.0f))
        << "the intro leads to the menu";
    run(1.0f);
    // The first visit: customisation and then the news, closed as a player closes them.
    press("Canvas/Customize/CustomizeCard/CloseButton");
    press("Canvas/WhatsNew/WhatsNewCard/OkButton");
    ASSERT_TRUE(shown("Canvas/Menu/PlayButton"));
    EXPECT_EQ(text("Canvas/Menu/LevelBadge/Level"), "1");
    EXPECT_EQ(menu().lvlFill->fillAmount(), 0.0f);
    const int coinsBefore = keys().getInt(keys::Coins);
    ASSERT_EQ(coinsBefore, 10000) << "the first run's starting coins";

    press("Canvas/Menu/PlayButton");
    press("Canvas/Stages/Stage1");
    press("Canvas/Stages/StageDetail/Rows/Row1");
    EXPECT_EQ(text("Canvas/Stages/StageDetail/Rows/Row1/Label"), "HIDE AND SEEK 1");
    tap("Canvas/Stages/StageDetail/StartButton");
    EXPECT_TRUE(shown("Canvas/LoadingScreen"));
    ASSERT_TRUE(runUntil([&] { return inScene(kCityScene); }, 5.0f));
    EXPECT_EQ(keys().getInt(keys::CityTrack), 1);
    EXPECT_EQ(keys().getInt(keys::City), 1);
    // The first stage ever: the tutorial's pages, read to the end, hold the level still.
    run(0.6f);
    ASSERT_TRUE(shown("Tutorial/TutorialPage"));
    EXPECT_EQ(world.time().timeScale, 0.0f);
    for (int page = 0; page < Tutorial::kPageCount; ++page)
        tap("Tutorial/TutorialPage/Card/PageButton");
    EXPECT_EQ(keys().getInt(keys::StageFirst), 1);
    EXPECT_EQ(world.time().timeScale, 1.0f);
    run(1.0f);  // the car settles on its springs

    auto& mission = component<LevelCityScript>();
    std::vector<GameObject*> balls;
    for (GameObject* place : mission.Find)
        if (place->activeSelf()) balls.push_back(place);
    ASSERT_EQ(balls.size(), static_cast<size_t>(kBalls));
    for (int i = 0; i < kBalls; ++i)
        ASSERT_TRUE(driveInto(mission, *balls[i], i + 1 == kBalls)) << i;
    ASSERT_EQ(world.time().timeScale, 0.0f) << "the mission ended";
    run(1.0f);
    const int paid = keys().getInt(keys::Coins) - coinsBefore;
    const float xp = keys().getFloat(keys::XP);
    EXPECT_EQ(paid, 634);
    EXPECT_EQ(xp, 3.0f);

    tap("LevelMenus/ResultPanel/MainMenu");
    ASSERT_TRUE(runUntil([&] { return inScene(kMainMenuSceneIndex); }, 5.0f)) << "back to the menu";
    run(1.0f);
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(keys().getInt(keys::Coins), coinsBefore + paid) << "credited once";
    EXPECT_EQ(keys().getFloat(keys::XP), xp);
    EXPECT_FLOAT_EQ(menu().lvlFill->fillAmount(), xp / 100.0f) << "the level bar moved";
    EXPECT_EQ(text("Canvas/Menu/CoinPill/CoinAmount"), "10,634");
    EXPECT_FALSE(shown("Canvas/Customize")) << "customisation opens on the first visit only";

    // Enough XP for a level: the menu turns it into the level and its coins, once.
    keys().setFloat(keys::XP, xp + 100.0f);
    run(1.0f);
    openMenu();
    EXPECT_EQ(keys().getInt(keys::Level), 1);
    EXPECT_EQ(text("Canvas/Menu/LevelBadge/Level"), "2");
    EXPECT_EQ(keys().getInt(keys::Coins), coinsBefore + paid + 10000);
}

}  // namespace
