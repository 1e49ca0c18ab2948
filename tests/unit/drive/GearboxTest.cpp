/*
 * Presses the gearbox panel's buttons by calling their methods and checks the keys and lamp
 * colours that result. The fixture builds the panel with its lamps and starts it with a
 * zero-length frame. Speed comes from a stored key in metres per second, so tests can set any
 * speed without a car. Cruise depends on both that speed and the selector, which is why tests set
 * the two before asking for it.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/ui/Image.h"
#include "state/Keys.h"
#include "vehicle/Gearbox.h"

using namespace engine;

namespace {

constexpr float kKph = 1.0f / 3.6f;  // one km/h in metres per second

class GearboxTest : public ::testing::Test {
  protected:
    GearboxTest() {
        world.log().setEcho(false);
        auto& panel = world.scene().createObject("GearPanel");
        gearbox = &panel.addComponent<Gearbox>();
        for (auto& lamp : gearbox->Gears)
            lamp = &world.scene().createObject("lamp", &panel).addComponent<Image>();
        cruiseLamp = gearbox->CruiseControl =
            &world.scene().createObject("cruise", &panel).addComponent<Image>();
        // The cruise button paints its lamp green or white, so a lamp that is still black was not
        // touched.
        cruiseLamp->color = Color::black();
        // Starting the gearbox selects drive, so tests can engage cruise without pressing Drive
        // first.
        world.frame(0.0f);
    }
    void driveAt(float kph) { world.keys().setFloat(keys::CarSpeed, kph * kKph); }
    int cruise() { return world.keys().getInt(keys::CruiseC); }
    Color lamp(int i) const { return gearbox->Gears[i]->color; }

    World world;
    Gearbox* gearbox = nullptr;
    Image* cruiseLamp = nullptr;
};

TEST_F(GearboxTest, EachPositionButtonLightsItsLampAndSetsTheReversingLamps) {
    struct Case {
        void (Gearbox::*button)();
        int drive, reverseLamp, lit;
    };
    // Neutral comes twice, after reverse and after drive, to show that it puts out either lamp and
    // clears the reversing lamps.
    const Case cases[] = {{&Gearbox::Reverse, 0, 1, Gearbox::kReverseIndicator},
                          {&Gearbox::Neutral, 2, 0, Gearbox::kNeutralIndicator},
                          {&Gearbox::Drive, 1, 0, Gearbox::kDriveIndicator},
                          {&Gearbox::Neutral, 2, 0, Gearbox::kNeutralIndicator}};
    for (const Case& c : cases) {
        (gearbox->*c.button)();
        SCOPED_TRACE(c.drive);
        EXPECT_EQ(world.keys().getInt(keys::Drive), c.drive);
        EXPECT_EQ(world.keys().getInt(keys::ReverseL), c.reverseLamp);
        // Only one position lamp may be green, so the other two are checked for white as well.
        for (int i :
             {Gearbox::kDriveIndicator, Gearbox::kReverseIndicator, Gearbox::kNeutralIndicator})
            EXPECT_EQ(lamp(i), i == c.lit ? Color::green() : Color::white()) << "lamp " << i;
    }
}

TEST_F(GearboxTest, SportTogglesRedAndWhiteAndLeavesCruiseAlone) {
    driveAt(50);
    gearbox->CruiseC(false);
    gearbox->Sport();
    EXPECT_EQ(world.keys().getInt(keys::Sport), 1);
    EXPECT_EQ(lamp(Gearbox::kSportIndicator), Color::red());
    gearbox->Sport();
    EXPECT_EQ(world.keys().getInt(keys::Sport), 0);
    EXPECT_EQ(lamp(Gearbox::kSportIndicator), Color::white());
    EXPECT_EQ(cruise(), 1);
}

TEST_F(GearboxTest, CruiseEngagesOnlyAbove24KphInDrive) {
    driveAt(20);
    gearbox->CruiseC(false);
    EXPECT_EQ(cruise(), 0);
    EXPECT_EQ(cruiseLamp->color, Color::black()) << "a refused press changes nothing";
    // A refused press must not store a speed to hold either.
    EXPECT_FALSE(world.keys().hasKey(keys::CruiseCSpeed));

    driveAt(24);
    gearbox->CruiseC(false);
    EXPECT_EQ(cruise(), 0) << "exactly 24 km/h is not above it";

    for (void (Gearbox::*position)() : {&Gearbox::Neutral, &Gearbox::Reverse}) {
        (gearbox->*position)();
        // 50 km/h would be enough in drive, so only the selector can cause the refusal.
        driveAt(50);
        gearbox->CruiseC(false);
        EXPECT_EQ(cruise(), 0) << "only in drive";
    }

    gearbox->Drive();
    driveAt(50);
    gearbox->CruiseC(false);
    EXPECT_EQ(cruise(), 1);
    EXPECT_FLOAT_EQ(world.keys().getFloat(keys::CruiseCSpeed), 50 * kKph);
    EXPECT_EQ(cruiseLamp->color, Color::green());

    gearbox->CruiseC(false);
    EXPECT_EQ(cruise(), 0) << "the button releases it again";
    EXPECT_EQ(cruiseLamp->color, Color::white());
}

TEST_F(GearboxTest, TheThresholdIsInKphForEveryCar) {
    // One mph in metres per second. The two speeds lie just either side of 24 km/h, and 15 mph
    // engages although it is far below 24 mph, so the limit does not follow the player's unit.
    const float mph = 1.0f / 2.23693629f;
    world.keys().setFloat(keys::CarSpeed, 14.8f * mph);  // 23.8 km/h
    gearbox->CruiseC(false);
    EXPECT_EQ(cruise(), 0);
    world.keys().setFloat(keys::CarSpeed, 15.0f * mph);  // 24.1 km/h
    gearbox->CruiseC(false);
    EXPECT_EQ(cruise(), 1);
}

TEST_F(GearboxTest, PositionButtonsAndCancelRequestsReleaseCruise) {
    for (void (Gearbox::*position)() : {&Gearbox::Drive, &Gearbox::Neutral, &Gearbox::Reverse}) {
        // The previous pass may have left the selector in neutral, where cruise would be refused.
        // Drive also releases cruise, so it must come before CruiseC.
        gearbox->Drive();
        driveAt(60);
        gearbox->CruiseC(false);
        ASSERT_EQ(cruise(), 1);
        (gearbox->*position)();
        EXPECT_EQ(cruise(), 0);
        EXPECT_EQ(cruiseLamp->color, Color::white());
    }

    gearbox->Drive();
    cruiseLamp->color = Color::black();
    // The argument true asks for a cancel instead of a toggle. The car is still in drive at 60
    // km/h, so a button press would have engaged cruise here.
    gearbox->CruiseC(true);
    EXPECT_EQ(cruise(), 0) << "a cancel request never engages";
    EXPECT_EQ(cruiseLamp->color, Color::black()) << "and does nothing while cruise is off";
}

}  // namespace
