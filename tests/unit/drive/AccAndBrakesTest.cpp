/*
 * Works the gas, brake and handbrake handlers and checks the keys they write, the pedal picture
 * and whether cruise control survives. The gas handler reads the fuel and gear keys before it
 * decides what to write, so the tests set those first. Cruise is engaged through the gearbox and
 * cancelled by the pedals, which hold a pointer to it. Further tests feed keyboard events through
 * the installed input, and one checks which steering controls are shown at level start.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Image.h"
#include "state/Keys.h"
#include "vehicle/AccAndBrakes.h"
#include "vehicle/Gearbox.h"

using namespace engine;

namespace {

// The pedals with their gearbox, on a car that is fast enough for cruise control.
class AccAndBrakesTest : public ::testing::Test {
  protected:
    AccAndBrakesTest() : input(Input::install(world)) {
        world.log().setEcho(false);
        gearbox = &world.scene().createObject("GearPanel").addComponent<Gearbox>();
        auto& pedals = world.scene().createObject("Pedals");
        controls = &pedals.addComponent<AccAndBrakes>();
        controls->gb = gearbox;
        controls->gas = &world.scene().createObject("GasPedal", &pedals).addComponent<Animator>();
        for (auto& set : controls->Steering) set = &world.scene().createObject("set", &pedals);
        // Without fuel the gas would be refused, so the tank is filled before the first frame;
        // tests that need it empty say so.
        world.keys().setInt(keys::Fuel, 1);
        world.frame(0.0f);
    }
    int key(std::string_view k) { return world.keys().getInt(k); }
    bool pedalShown() const { return controls->gas->getBool("on"); }
    // Calls the button just when cruise is off, so it is safe to repeat in a loop. A failed ASSERT
    // leaves this helper alone, and the calling test goes on.
    void engageCruise() {
        world.keys().setFloat(keys::CarSpeed, 20.0f);
        if (key(keys::CruiseC) == 0) gearbox->CruiseC(false);
        ASSERT_EQ(key(keys::CruiseC), 1);
    }
    // The position is written directly, as the in-level menus do, so cruise stays engaged.
    void engageCruiseThenSelect(GearPosition position) {
        // The last round of a loop may have left another gear selected, so drive is chosen before
        // cruise is engaged, and the wanted position is written after it.
        world.keys().setInt(keys::Drive, static_cast<int>(GearPosition::Drive));
        engageCruise();
        world.keys().setInt(keys::Drive, static_cast<int>(position));
    }

    World world;
    Input& input;
    Gearbox* gearbox = nullptr;
    AccAndBrakes* controls = nullptr;
};

TEST_F(AccAndBrakesTest, GasFollowsTheGearSelector) {
    // The expected keys for a gas press. Reverse turns the gas negative, and neutral gives no
    // drive but sets both neutral keys instead.
    struct Case {
        GearPosition position;
        int acc, neutral, neutralRev;
    };
    const Case cases[] = {{GearPosition::Drive, 1, 0, 0},
                          {GearPosition::Reverse, -1, 0, 0},
                          {GearPosition::Neutral, 0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acc);
        engageCruiseThenSelect(c.position);
        controls->Acc(1);
        EXPECT_EQ(key(keys::Acc), c.acc);
        EXPECT_EQ(key(keys::Neutral), c.neutral);
        EXPECT_EQ(key(keys::NeutralRev), c.neutralRev);
        EXPECT_TRUE(pedalShown());
        EXPECT_EQ(key(keys::CruiseC), 0) << "pressing the gas cancels cruise control";

        // Cruise was cancelled by the press above, so it is engaged again to show that the release
        // leaves it on.
        engageCruiseThenSelect(c.position);
        controls->Acc(0);
        EXPECT_EQ(key(keys::Acc), 0);
        EXPECT_EQ(key(keys::Neutral), 0);
        EXPECT_EQ(key(keys::NeutralRev), 0);
        EXPECT_FALSE(pedalShown());
        EXPECT_EQ(key(keys::CruiseC), 1) << "letting go of the gas does not";
    }
}

// The value 5 is none of the gear positions. The press must end like a release: no gas, picture up
// and cruise untouched.
TEST_F(AccAndBrakesTest, AnUnknownGearPositionActsAsARelease) {
    engageCruise();
    world.keys().setInt(keys::Drive, 5);
    controls->Acc(1);
    EXPECT_EQ(key(keys::Acc), 0);
    EXPECT_FALSE(pedalShown());
    EXPECT_EQ(key(keys::CruiseC), 1);
}

TEST_F(AccAndBrakesTest, AnEmptyTankRefusesTheGasAndSaysSo) {
    // The picture is put in the pressed state first, so that "left as it was" differs from a
    // released pedal.
    controls->accAnim(true);
    world.keys().setInt(keys::Fuel, 0);
    for (int press : {1, 0}) {
        engageCruise();
        // Clears the log for each call, so a count of one means that this very call logged the
        // message once. With an empty tank even a release cancels cruise, unlike a release with
        // fuel.
        world.log().clear();
        controls->Acc(press);
        EXPECT_EQ(key(keys::Acc), 0);
        EXPECT_EQ(world.log().count(AccAndBrakes::kEmptyTankLog), 1);
        EXPECT_EQ(key(keys::CruiseC), 0);
        EXPECT_TRUE(pedalShown()) << "the pedal picture is left as it was";
    }
}

TEST_F(AccAndBrakesTest, ATankRunningDryCutsTheHeldGasButNotCruise) {
    // The gas comes before cruise because pressing it would cancel cruise. No handler is called
    // after the tank empties, so it is the running frames that clear the gas.
    controls->Acc(1);
    engageCruise();
    world.keys().setInt(keys::Fuel, 0);
    world.runFrames(3);
    EXPECT_EQ(key(keys::Acc), 0);
    EXPECT_EQ(key(keys::CruiseC), 1) << "cruise stays on until a pedal or gear button is used";
}

TEST_F(AccAndBrakesTest, BrakeAndHandbrakePressAndReleaseBothCancelCruise) {
    for (auto handler : {&AccAndBrakes::Break, &AccAndBrakes::HandB}) {
        // Picks the key that belongs to the handler, as both are checked by the same loop.
        std::string_view k = handler == &AccAndBrakes::Break ? keys::Brk : keys::HandB;
        for (int press : {1, 0}) {
            // Needed on each pass, because the press before has already cancelled cruise.
            engageCruise();
            (controls->*handler)(press);
            EXPECT_EQ(key(k), press);
            EXPECT_EQ(key(keys::CruiseC), 0);
        }
    }
}

TEST_F(AccAndBrakesTest, TestKeysWorkThePedalsOnlyInTestMode) {
    input.feed().keyDown(KeyCode::W);
    input.feed().keyDown(KeyCode::S);
    world.runFrames(1);
    EXPECT_EQ(key(keys::Acc), 0);
    EXPECT_EQ(key(keys::Brk), 0);
    // Releases the keys so that the second half begins with a fresh press in test mode.
    input.feed().keyUp(KeyCode::W);
    input.feed().keyUp(KeyCode::S);
    world.runFrames(1);

    controls->TestMode = true;
    input.feed().keyDown(KeyCode::W);
    input.feed().keyDown(KeyCode::S);
    world.runFrames(1);
    EXPECT_EQ(key(keys::Acc), 1);
    EXPECT_EQ(key(keys::Brk), 1);
    EXPECT_TRUE(pedalShown());
    // A held key must keep the gas on without sending another press.
    world.runFrames(5);
    EXPECT_EQ(key(keys::Acc), 1) << "held, not pressed again";
    input.feed().keyUp(KeyCode::W);
    input.feed().keyUp(KeyCode::S);
    world.runFrames(1);
    EXPECT_EQ(key(keys::Acc), 0);
    EXPECT_EQ(key(keys::Brk), 0);
    EXPECT_FALSE(pedalShown());
}

// At 80 frames a second some frames run no physics step; a key press or release in such a
// frame must still reach the pedals, or the gas sticks on.
TEST_F(AccAndBrakesTest, TestKeysAreNotLostInFramesWithoutAPhysicsStep) {
    controls->TestMode = true;
    world.keys().setInt(keys::Drive, static_cast<int>(GearPosition::Drive));
    constexpr float kFrameAt80Fps = 1.0f / 80.0f;
    // Two such frames always hold a physics step, which must see the key's change.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        input.feed().keyDown(KeyCode::W);
        // Two frames make 25 ms. Reading the key state in one frame alone could miss the change,
        // so it must be kept until a physics step has used it.
        world.runFrames(2, kFrameAt80Fps);
        EXPECT_EQ(key(keys::Acc), 1);
        input.feed().keyUp(KeyCode::W);
        world.runFrames(2, kFrameAt80Fps);
        EXPECT_EQ(key(keys::Acc), 0);
    }
}

TEST(AccAndBrakesSteeringTest, ShowsTheChosenControlSet) {
    struct Case {
        // A missing key acts as 0 and shows the first set; 1 shows the second, and 2 hides both.
        int method;  // -1: "Steering" missing
        bool first, second;
    };
    for (Case c : {Case{-1, true, false}, {0, true, false}, {1, false, true}, {2, false, false}}) {
        SCOPED_TRACE(c.method);
        // The set is chosen when the component starts, so each case needs a new world with the key
        // already in place.
        World world;
        world.log().setEcho(false);
        if (c.method >= 0) world.keys().setInt(keys::Steering, c.method);
        auto& controls = world.scene().createObject("Pedals").addComponent<AccAndBrakes>();
        for (auto& set : controls.Steering) set = &world.scene().createObject("set");
        world.frame(0.0f);
        EXPECT_EQ(controls.Steering[0]->activeSelf(), c.first);
        EXPECT_EQ(controls.Steering[1]->activeSelf(), c.second);
    }
}

}  // namespace
