/*
 * The light switches keep their state in saved keys, where 1 means on, and show it by tinting an
 * icon. The fixture leaves the four keys at 1 and then runs a first frame, in which the controller
 * resets them so that only daytime stays on. After that the tests call the switch handlers
 * directly and read key and icon at once, with no frame in between.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/ui/Image.h"
#include "state/Keys.h"
#include "vehicle/LightsController.h"

using namespace engine;

namespace {

// Differs from the green, blue and white the switches use, so an icon that was never touched can
// be recognised.
const Color kSceneColour{0.2f, 0.2f, 0.2f, 1.0f};

class LightsControllerTest : public ::testing::Test {
  protected:
    LightsControllerTest() {
        world.log().setEcho(false);
        for (auto key : {keys::DayTime, keys::LowBeam, keys::HighBeam, keys::Hazards})
            world.keys().setInt(key, 1);  // as the last level left them
        auto& panel = world.scene().createObject("LightSwitches");
        switches = &panel.addComponent<LightsController>();
        for (auto& icon : switches->Lights) {
            icon = &world.scene().createObject("icon", &panel).addComponent<Image>();
            icon->color = kSceneColour;
        }
        // The first frame starts the controller, so keys and icon pointers have to be in place
        // before it.
        world.frame(0.0f);
    }
    Color icon(int i) const { return switches->Lights[i]->color; }
    int key(std::string_view k) { return world.keys().getInt(k); }

    World world;
    LightsController* switches = nullptr;
};

TEST_F(LightsControllerTest, ALevelStartsWithOnlyTheDaytimeLampsOn) {
    EXPECT_EQ(key(keys::DayTime), 1);
    // The keys are removed, not set to 0.
    for (auto k : {keys::LowBeam, keys::HighBeam, keys::Hazards})
        EXPECT_FALSE(world.keys().hasKey(k)) << k;
    EXPECT_EQ(icon(LightsController::kDaytimeIcon), Color::green());
    // Starting in the off state does not tint an icon; white appears only once a switch has been
    // turned off.
    for (int i : {LightsController::kLowBeamIcon, LightsController::kHighBeamIcon,
                  LightsController::kHazardsIcon})
        EXPECT_EQ(icon(i), kSceneColour) << "icon " << i << " keeps its scene colour";
}

TEST_F(LightsControllerTest, EachSwitchTogglesItsKeyAndIconOnly) {
    // Ties a handler to the one key and icon it may change, and to the tint for on.
    struct Case {
        void (LightsController::*handler)();
        std::string_view key;
        int icon;
        Color on;
    };
    const Case cases[] = {
        {&LightsController::LowBeam, keys::LowBeam, LightsController::kLowBeamIcon, Color::green()},
        {&LightsController::HighBeam, keys::HighBeam, LightsController::kHighBeamIcon,
         Color::blue()},
        {&LightsController::Hazards, keys::Hazards, LightsController::kHazardsIcon, Color::green()},
        {&LightsController::Daytime, keys::DayTime, LightsController::kDaytimeIcon, Color::green()},
    };
    // Each case calls its handler twice and so ends where it began, which gives the next case the
    // same starting state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Daytime is on at the start and goes 1, 0, 1, while the other three go to 1 and back to
        // 0.
        const bool startsOn = key(c.key) == 1;
        // The case's own key is taken out of the sum, which leaves a figure that must not change
        // when the handler runs.
        const int others = key(keys::DayTime) + key(keys::LowBeam) + key(keys::HighBeam) +
                           key(keys::Hazards) - key(c.key);
        (switches->*c.handler)();
        EXPECT_EQ(key(c.key), startsOn ? 0 : 1);
        // Turning off gives white, not the colour from the scene.
        EXPECT_EQ(icon(c.icon), startsOn ? Color::white() : c.on);
        (switches->*c.handler)();
        EXPECT_EQ(key(c.key), startsOn ? 1 : 0);
        EXPECT_EQ(icon(c.icon), startsOn ? c.on : Color::white());
        EXPECT_EQ(key(keys::DayTime) + key(keys::LowBeam) + key(keys::HighBeam) +
                      key(keys::Hazards) - key(c.key),
                  others)
            << "the other switches are untouched";
    }
}

TEST_F(LightsControllerTest, AnyValueOtherThanOneCountsAsOff) {
    // A test for nonzero would take 2 as on and switch the lamp off; comparing with 1 makes this
    // press switch it on.
    world.keys().setInt(keys::LowBeam, 2);
    switches->LowBeam();
    EXPECT_EQ(key(keys::LowBeam), 1);
    EXPECT_EQ(icon(LightsController::kLowBeamIcon), Color::green());
}

TEST(LightsControllerBareTest, MissingIconsAreSkipped) {
    World world;
    auto& switches = world.scene().createObject("LightSwitches").addComponent<LightsController>();
    // Only the low beam's slot gets an image; the others stay empty.
    switches.Lights[1] = &world.scene().createObject("low").addComponent<Image>();
    world.frame(0.0f);
    // The high beam has no icon here, yet its key must still be written.
    switches.HighBeam();
    switches.LowBeam();
    EXPECT_EQ(world.keys().getInt(keys::HighBeam), 1);
    EXPECT_EQ(switches.Lights[1]->color, Color::green());
}

}  // namespace
