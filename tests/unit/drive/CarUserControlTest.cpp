/*
 * Checks two jobs of the driver component: deciding which collisions shake the camera, and turning
 * the stored selector, sport and gear keys into the gear readout. The fixture puts the component
 * on a bare object and the shaker on another, then runs one zero-length frame so that both are
 * started. One test calls the collision handler directly; the other writes keys, runs a physics
 * step and reads the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/CameraShaker.h"
#include "engine/core/World.h"
#include "engine/core/ui/Text.h"
#include "state/Keys.h"
#include "vehicle/CarUserControl.h"

using namespace engine;

namespace {

// The driver component on a car body without a drive model, and a camera that can shake.
class CarUserControlTest : public ::testing::Test {
  protected:
    CarUserControlTest() {
        world.log().setEcho(false);
        driver = &world.scene().createObject("Car").addComponent<CarUserControl>();
        shaker = &world.scene().createObject("Camera").addComponent<CameraShaker>();
        world.frame(0.0f);
    }

    World world;
    CarUserControl* driver = nullptr;
    CameraShaker* shaker = nullptr;
};

TEST_F(CarUserControlTest, BumpingAShakeOrNpcObjectShakesTheCameraOnce) {
    struct Case {
        const char* tag;
        bool shakes;
    };
    // Tags are compared with their case: "NPC" shakes, "npc" does not.
    for (Case c : {Case{"Shake", true},
                   {"NPC", true},
                   {"Untagged", false},
                   {"Player", false},
                   {"npc", false}}) {
        SCOPED_TRACE(c.tag);
        GameObject& other = world.scene().createObject(std::string("Hit") + c.tag);
        other.setTag(c.tag);
        const std::size_t before = shaker->shakes().size();
        driver->onCollisionEnter(Collision{&other, {}, {}, {}});
        // A wrong count ends the test here, so back() below is not called on an empty list.
        ASSERT_EQ(shaker->shakes().size(), before + (c.shakes ? 1 : 0));
        if (!c.shakes) continue;
        const CameraShake& shake = shaker->shakes().back();
        EXPECT_FLOAT_EQ(shake.magnitude(), 4.0f);
        EXPECT_FLOAT_EQ(shake.roughness(), 4.0f);
        EXPECT_FLOAT_EQ(shake.fadeInTime(), 0.1f);
        EXPECT_FLOAT_EQ(shake.fadeOutTime(), 1.0f);
    }
    driver->onCollisionEnter(Collision{});  // a collider without an object
    // Two of the five cases shook, so a total of two shows that the collision without an object
    // added nothing.
    EXPECT_EQ(shaker->shakes().size(), 2u);
}

TEST_F(CarUserControlTest, GearReadoutTexts) {
    driver->HasGears = true;
    driver->Gears = &world.scene().createObject("GearText").addComponent<Text>();
    struct Case {
        int drive;  // -1: "Drive" missing
        int sport, gear;
        const char* shown;
    };
    // The digit is the gear key plus one, so gear 2 reads D3, while -1 still reads D1. Sport 5
    // counts as on, selector 7 reads N like 2, and a missing selector reads R like 0.
    for (Case c : {Case{1, 0, 2, "D3"},
                   {1, 1, 0, "S1"},
                   {1, 0, -1, "D1"},
                   {1, 5, 1, "S2"},
                   {2, 0, 3, "N"},
                   {7, 1, 3, "N"},
                   {0, 1, 3, "R"},
                   {-1, 0, 0, "R"}}) {
        SCOPED_TRACE(c.shown);
        if (c.drive < 0)
            world.keys().deleteKey(keys::Drive);
        else
            world.keys().setInt(keys::Drive, c.drive);
        world.keys().setInt(keys::Sport, c.sport);
        world.keys().setInt(keys::Gear, c.gear);
        world.frame(Time::kFixedStep);
        EXPECT_EQ(driver->Gears->text, c.shown);
    }
}

}  // namespace
