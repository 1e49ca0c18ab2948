/*
 * Runs the lamp component in a small world in which switches, gear buttons and pedals are pressed
 * as a player would press them, then checks lens materials, lamp objects and the beam a frame
 * later. The controls and the lamps share no pointers in the fixture; what passes between them
 * goes through the world's keys, so a frame must run between a press and its check. LightObject
 * picks the form under test: materials swapped on lenses, or lamp objects shown and hidden. A test
 * makes its early settings first, then calls begin(), then presses and runs frames. The last test
 * builds a bare world of its own to cover unset materials.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/ui/Image.h"
#include "state/Keys.h"
#include "vehicle/AccAndBrakes.h"
#include "vehicle/Gearbox.h"
#include "vehicle/Lights.h"
#include "vehicle/LightsController.h"

using namespace engine;

namespace {

// A car model with a lamp of every kind in both forms (lens renderers and lamp objects),
// the lamp switches, the gearbox and the pedals.
class LightsTest : public ::testing::Test {
  protected:
    // Fills the lamp groups that the tests look at, because the group checks below return true for
    // an empty list and would then prove nothing.
    LightsTest() {
        world.log().setEcho(false);
        auto& model = world.scene().createObject("CarModel");
        lamps = &model.addComponent<Lights>();
        lamps->LightOn = makeMaterial("LampLit", Color::white(), Color::white());
        lamps->LightOff = makeMaterial("LampUnlit", Color::black());
        lamps->BrakeLights = {&lens(model), &lens(model)};
        lamps->DaytimeLights = {&lens(model)};
        lamps->FogLights = {&lens(model)};
        lamps->MainLightsBackAndFront = {&lens(model), &lens(model)};
        lamps->ReverseLights = {&lens(model)};
        beam = &world.scene().createObject("Beam", &model).addComponent<Light>(LightType::Spot);
        // Neither value matches a beam setting the tests expect (0.35 or 0.65, range 5.42 or 7.5),
        // so a check can tell a beam that was written to from one left alone.
        beam->intensity = 3.0f;
        beam->range = 99.0f;
        lamps->Beams = {beam};
        lamps->LightsLow = {&lamp(model)};
        lamps->FrontLightsHigh = {&lamp(model)};
        lamps->StopLights = {&lamp(model), &lamp(model)};
        lamps->DayTime = {&lamp(model)};
        lamps->Reverse = {&lamp(model)};

        auto& panel = world.scene().createObject("Dashboard");
        switches = &panel.addComponent<LightsController>();
        for (auto& icon : switches->Lights) icon = &panel.addComponent<Image>();
        gearbox = &panel.addComponent<Gearbox>();
        pedals = &panel.addComponent<AccAndBrakes>();
        pedals->gb = gearbox;
    }
    MeshRenderer& lens(GameObject& model) {
        return world.scene().createObject("Lens", &model).addComponent<MeshRenderer>();
    }
    GameObject& lamp(GameObject& model) { return world.scene().createObject("Lamp", &model); }
    // Sets the mode, then runs one frame of zero length so that the components start without time
    // passing. Tests that loop over both modes call this twice on the same world, so the second
    // call changes the mode of lamps that are already running.
    void begin(bool objectMode) {
        lamps->LightObject = objectMode;
        world.frame(0.0f);
    }
    void frame() { world.runFrames(1); }
    void set(std::string_view key, int value) { world.keys().setInt(key, value); }

    // Compares material pointers, not colours. This is not the opposite of unlit(): a group with
    // one lens in each state, or a lens holding some third material, fails both checks.
    bool lit(const std::vector<MeshRenderer*>& lenses) const {
        for (auto* l : lenses)
            if (l->sharedMaterial != lamps->LightOn) return false;
        return true;
    }
    bool unlit(const std::vector<MeshRenderer*>& lenses) const {
        for (auto* l : lenses)
            if (l->sharedMaterial != lamps->LightOff) return false;
        return true;
    }
    // Reads the object's own active flag, so a hidden parent would not count. As with the lenses,
    // a half-switched group is neither shown nor hidden.
    static bool shown(const std::vector<GameObject*>& objects) {
        for (auto* o : objects)
            if (!o->activeSelf()) return false;
        return true;
    }
    static bool hidden(const std::vector<GameObject*>& objects) {
        for (auto* o : objects)
            if (o->activeSelf()) return false;
        return true;
    }

    // The pointers below refer to objects made in this world's scene, so they are of use just as
    // long as it lives.
    World world;
    Lights* lamps = nullptr;
    Light* beam = nullptr;
    LightsController* switches = nullptr;
    Gearbox* gearbox = nullptr;
    AccAndBrakes* pedals = nullptr;
};

// Both beam keys are written before the first frame, so the test fails if stale values survive the
// start. No switch is pressed, which makes the lit running lamps the starting state.
TEST_F(LightsTest, ALevelStartsWithTheRunningLampsOnAndTheBeamOff) {
    set(keys::LowBeam, 1);
    set(keys::HighBeam, 1);  // left over from the last level
    begin(false);
    frame();
    EXPECT_TRUE(lit(lamps->DaytimeLights));
    EXPECT_TRUE(unlit(lamps->MainLightsBackAndFront));
    EXPECT_TRUE(unlit(lamps->FogLights));
    EXPECT_TRUE(unlit(lamps->BrakeLights));
    EXPECT_TRUE(unlit(lamps->ReverseLights)) << "the level starts in drive";
    EXPECT_EQ(beam->intensity, 0.0f);
    EXPECT_EQ(beam->range, 99.0f) << "switching the beam off leaves its range";
}

// A switch call flips its state, so the second HighBeam() turns the high beam off again. The trace
// is both on 0.65 and 7.5, low alone 0.35 and 5.42, both off 0. The head lamp lenses follow the
// low beam switch alone.
TEST_F(LightsTest, MaterialModeBeamTakesTheStrongerSwitch) {
    begin(false);
    switches->LowBeam();
    switches->HighBeam();
    frame();
    EXPECT_FLOAT_EQ(beam->intensity, 0.65f);
    EXPECT_FLOAT_EQ(beam->range, 7.5f);
    EXPECT_TRUE(lit(lamps->MainLightsBackAndFront));
    EXPECT_TRUE(lit(lamps->FogLights));

    switches->HighBeam();
    frame();
    EXPECT_FLOAT_EQ(beam->intensity, 0.35f);
    EXPECT_FLOAT_EQ(beam->range, 5.42f);

    switches->LowBeam();
    frame();
    EXPECT_EQ(beam->intensity, 0.0f);
    // Off clears the intensity but not the range, so the value from the low beam is still there.
    EXPECT_FLOAT_EQ(beam->range, 5.42f);
    EXPECT_TRUE(unlit(lamps->MainLightsBackAndFront));
    EXPECT_TRUE(unlit(lamps->FogLights));

    switches->HighBeam();  // high beam alone: full beam, head lamps unlit
    frame();
    EXPECT_FLOAT_EQ(beam->intensity, 0.65f);
    EXPECT_TRUE(unlit(lamps->MainLightsBackAndFront));
}

TEST_F(LightsTest, TheSceneSetsTheBeamValues) {
    lamps->LowBeamIntensity = 0.1f;
    lamps->LowBeamRange = 2.0f;
    begin(false);
    switches->LowBeam();
    frame();
    EXPECT_FLOAT_EQ(beam->intensity, 0.1f);
    EXPECT_FLOAT_EQ(beam->range, 2.0f);
}

// The pedal handler and the mission end in the same brake key, one through Break() and one by a
// direct write, so the lamps need not know who is braking.
TEST_F(LightsTest, BrakeLampsFollowThePedalAndAMissionHold) {
    for (bool objectMode : {false, true}) {
        SCOPED_TRACE(objectMode ? "objects" : "materials");
        begin(objectMode);
        pedals->Break(1);
        frame();
        EXPECT_TRUE(objectMode ? shown(lamps->StopLights) : lit(lamps->BrakeLights));
        pedals->Break(0);
        frame();
        EXPECT_TRUE(objectMode ? hidden(lamps->StopLights) : unlit(lamps->BrakeLights));
        set(keys::Brk, 1);  // a mission holding the car
        frame();
        EXPECT_TRUE(objectMode ? shown(lamps->StopLights) : lit(lamps->BrakeLights));
        set(keys::Brk, 0);
        // Lets the lamps go out before the loop starts over in the other mode.
        frame();
    }
}

TEST_F(LightsTest, ReversingLampsFollowTheGearSelector) {
    for (bool objectMode : {false, true}) {
        SCOPED_TRACE(objectMode ? "objects" : "materials");
        begin(objectMode);
        // The two helpers look at the form that the current mode drives: objects in object mode,
        // lens materials otherwise.
        auto on = [&] { return objectMode ? shown(lamps->Reverse) : lit(lamps->ReverseLights); };
        auto off = [&] {
            return objectMode ? hidden(lamps->Reverse) : unlit(lamps->ReverseLights);
        };
        gearbox->Reverse();
        frame();
        EXPECT_TRUE(on());
        gearbox->Neutral();
        frame();
        EXPECT_TRUE(off());
        // Goes from reverse straight to drive, so the lamps must go out without passing through
        // neutral.
        gearbox->Reverse();
        frame();
        gearbox->Drive();
        frame();
        EXPECT_TRUE(off());
    }
}

// The running lamp objects are shown while the daytime switch or the low beam is on. Daytime
// starts on, so one Daytime() call turns it off and leaves the low beam as the sole reason to show
// them; the second LowBeam() removes that too.
TEST_F(LightsTest, ObjectModeRunningLampsStayWhileTheLowBeamIsOn) {
    begin(true);
    frame();
    EXPECT_TRUE(shown(lamps->DayTime));
    switches->LowBeam();
    switches->Daytime();  // off
    frame();
    EXPECT_TRUE(shown(lamps->DayTime)) << "held by the low beam";
    EXPECT_TRUE(shown(lamps->LightsLow));
    switches->LowBeam();
    frame();
    EXPECT_TRUE(hidden(lamps->DayTime));
    EXPECT_TRUE(hidden(lamps->LightsLow));
}

// The low beam objects are shown when either beam is on, while the head lamp lenses need the low
// beam itself. Switching low off with high still on separates the two: objects stay, lenses go
// dark.
TEST_F(LightsTest, ObjectModeLowBeamLampsStayWhileTheHighBeamIsOn) {
    begin(true);
    switches->LowBeam();
    switches->HighBeam();
    frame();
    EXPECT_TRUE(shown(lamps->LightsLow));
    EXPECT_TRUE(shown(lamps->FrontLightsHigh));
    EXPECT_TRUE(lit(lamps->MainLightsBackAndFront)) << "head lamps follow the low beam in both";
    switches->LowBeam();
    frame();
    EXPECT_TRUE(shown(lamps->LightsLow)) << "held by the high beam";
    EXPECT_TRUE(unlit(lamps->MainLightsBackAndFront));
    switches->HighBeam();
    frame();
    EXPECT_TRUE(hidden(lamps->LightsLow));
    EXPECT_TRUE(hidden(lamps->FrontLightsHigh));
}

// The fixture's intensity of 3 survives both the start and the high beam in object mode, where
// material mode would have written 0 and then 0.65. The low beam still writes 0.35, because the
// head lamp step runs in both modes.
TEST_F(LightsTest, ObjectModeHighBeamLeavesTheBeamToTheLowBeam) {
    begin(true);
    switches->HighBeam();
    frame();
    EXPECT_EQ(beam->intensity, 3.0f) << "object mode switches objects, not the beam";
    switches->HighBeam();
    switches->LowBeam();
    frame();
    EXPECT_FLOAT_EQ(beam->intensity, 0.35f) << "the head lamps set the low beam in both modes";
}

// The lamp objects start out active, so the second half is the telling one: with the brake
// released and daytime off, object mode would hide these groups, and material mode must not.
TEST_F(LightsTest, MaterialModeLeavesLampObjectsAlone) {
    begin(false);
    pedals->Break(1);
    gearbox->Reverse();
    switches->LowBeam();
    frame();
    for (auto* group : {&lamps->StopLights, &lamps->Reverse, &lamps->LightsLow})
        EXPECT_TRUE(shown(*group)) << "objects keep their scene state";
    pedals->Break(0);
    switches->Daytime();
    frame();
    EXPECT_TRUE(shown(lamps->StopLights));
    EXPECT_TRUE(shown(lamps->DayTime));
}

// The key shows that the press arrived; the unchanged beam and lenses show that the lamps do not
// react to it. The intensity is read after the start, once the beam has been switched off.
TEST_F(LightsTest, HazardsLightNoLamp) {
    begin(false);
    frame();
    const auto before = beam->intensity;
    switches->Hazards();
    frame();
    EXPECT_EQ(world.keys().getInt(keys::Hazards), 1);
    EXPECT_EQ(beam->intensity, before);
    EXPECT_TRUE(unlit(lamps->BrakeLights));
    EXPECT_TRUE(unlit(lamps->MainLightsBackAndFront));
    EXPECT_TRUE(lit(lamps->DaytimeLights));
}

// Uses its own world because the fixture always sets both materials and fills the groups. The
// brake key would light the lens, but with LightOn unset the lens must keep its material instead
// of receiving a null one, and the log must name the car model.
TEST(LightsBareTest, EmptyGroupsAndMissingMaterialsAreSkipped) {
    World world;
    world.log().setEcho(false);
    auto& model = world.scene().createObject("CarModel");
    auto& lamps = model.addComponent<Lights>();
    auto& brake = world.scene().createObject("Lens", &model).addComponent<MeshRenderer>();
    const MaterialPtr original = makeMaterial("Lens", Color::red());
    brake.sharedMaterial = original;
    lamps.BrakeLights = {&brake};
    lamps.FrontLightsHigh = {&world.scene().createObject("High", &model)};
    world.keys().setInt(keys::Brk, 1);
    world.keys().setInt(keys::HighBeam, 1);
    world.runFrames(2);
    EXPECT_EQ(brake.sharedMaterial, original) << "no lit material: the lens keeps its own";
    EXPECT_TRUE(world.log().contains("Lights: lit or unlit lamp material missing on CarModel"));
}

}  // namespace
