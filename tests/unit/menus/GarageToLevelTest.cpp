#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "instruments/SimpleDisplayTach.h"
#include "scenes/levels/TestDrive.h"

using namespace engine;

namespace {

constexpr int kGasFinger = 1;
constexpr float kLongestRun = 30.0f;  // seconds of full throttle to reach 100 km/h

// The main menu's garage and, after it, a driving level: the test drive, in real physics.
class GarageToLevelTest : public MenuSceneTest {
  protected:
    GarageToLevelTest() {
        PhysicsWorld::install(world);
        registerTestDrive(world);
        returningPlayer();
        keys().setInt("Car", 0);
    }

    // Full throttle from a standstill in the test drive, timed by its trip computer.
    float zeroToHundred() {
        world.scenes().load(kTestDriveScene);
        world.frame(kStep);
        run(1.0f);  // settle on the springs
        auto& trip = component<SimpleDisplayTach>();
        Vec2 gas = object("GasPedal").getComponent<RectTransform>()->screenRect().center();
        auto& feed = world.service<Input>().feed();
        feed.touchDown(kGasFinger, gas);
        for (float t = 0; t < kLongestRun && trip.hundred <= 0.0f; t += kStep) world.frame(kStep);
        feed.touchUp(kGasFinger, gas);
        world.frame(kStep);
        return trip.hundred;
    }
};

TEST_F(GarageToLevelTest, EngineUpgradesBoughtInTheGarageMakeTheNextLevelsCarQuicker) {
    float stock = zeroToHundred();
    ASSERT_GT(stock, 0.0f);

    keys().setInt("Coins", 100000);
    openMenu();
    press("GarageButton");
    press("EngineButton");
    for (int i = 0; i < 6; ++i) tap("UpgradeEngine");
    ASSERT_EQ(keys().getInt("CarEngine0"), 6);

    float upgraded = zeroToHundred();
    ASSERT_GT(upgraded, 0.0f);
    EXPECT_LT(upgraded, stock * 0.95f) << "stock " << stock << " s, upgraded " << upgraded << " s";
}

}  // namespace
