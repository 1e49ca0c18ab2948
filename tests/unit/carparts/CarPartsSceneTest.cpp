/*
 * Loads the test ground with each car, or its layout with a dressed car, and checks the parts
 * against real physics. load() picks the car through the Car key, loads the scene and lets it
 * settle; the tests then work the buttons or set keys, run some frames and look at lamps, paint,
 * suspension and mirror. Keys have to be set before load() where the car reads them as it is
 * built.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/TextMesh.h"
#include "engine/core/ui/Button.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "scenes/levels/TestGround.h"
#include "scenes/prefabs/CarBuilder.h"
#include "scenes/prefabs/CarParts.h"
#include "state/Keys.h"
#include "vehicle/AirSuspension.h"
#include "vehicle/CarColor.h"
#include "vehicle/CarController.h"
#include "vehicle/Lights.h"
#include "vehicle/RealisticSuspension.h"
#include "vehicle/RideHeight.h"

using namespace engine;

namespace {

constexpr const char* kDressedCarScene = "dressed-car";

// Calls the handlers directly, so no pointer position or screen layout is involved. press and
// release do the same for the two ends of a held button.
void click(Button& b) {
    for (auto& h : b.onClick) h();
}
void press(Button& b) {
    for (auto& h : b.onPress) h();
}
void release(Button& b) {
    for (auto& h : b.onRelease) h();
}

// The test ground's layout with a dressed player's car, in real physics.
class CarPartsSceneTest : public ::testing::Test {
  protected:
    CarPartsSceneTest() {
        world.log().setEcho(false);
        PhysicsWorld::install(world);
        registerTestGround(world);
        // The builder runs at each load of this scene and refills car and parts. It reads the
        // car's index at that moment, not when it is registered.
        world.scenes().registerScene(SceneLoader::kNoIndex, kDressedCarScene, [this](Scene& scene) {
            buildTestGroundLayout(scene);
            CarSpawn spawn;
            spawn.car = world.keys().getInt(keys::Car);
            car = &buildCar(scene, spawn);
            parts = buildCarParts(scene, *car, spawn.car);
        });
    }
    // With another scene than the dressed car's, the builder above does not run and car and parts
    // are not refilled, so the test has to find the car itself. The two seconds let the car come
    // to rest on its springs.
    CarParts& load(int index, const char* scene = kDressedCarScene) {
        world.keys().setInt(keys::Car, index);
        world.scenes().load(scene);
        world.frame(Time::kFixedStep);
        world.runSeconds(2.0f);
        return parts;
    }
    float intensity() const { return parts.model.lamps.beam->intensity; }
    // Measured in the car's own frame, so movement of the whole car does not count.
    Vec3 localOf(const GameObject& o) const {
        return car->transform().inverseTransformPoint(o.transform().position());
    }

    World world;
    GameObject* car = nullptr;
    CarParts parts;
};

TEST_F(CarPartsSceneTest, EveryCarOfTheTestGroundRestsOnItsSizedSuspension) {
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        load(index, kTestGroundScene);
        // Found by its tag, because the test ground's own builder made this car.
        GameObject& player = *world.scene().findWithTag("Player");
        ASSERT_NE(player.getComponent<AirSuspension>(), nullptr) << "the test ground dresses it";
        auto* body = player.getComponent<RigidBody>();
        EXPECT_LT(body->velocity().magnitude(), 0.02f);
        for (auto* w : player.getComponent<CarController>()->m_WheelColliders) {
            EXPECT_TRUE(w->isGrounded());
            const auto& s = w->suspensionSpring;
            // At rest the spring force, spring * targetPosition * suspensionDistance, carries the
            // wheel's share of the weight. With 300 kg on a wheel, a spring of 30000 and a target
            // of 0.5, the distance is 300 * 9.81 / 15000 = 0.196.
            EXPECT_NEAR(w->suspensionDistance,
                        w->sprungMass() * 9.81f / (s.targetPosition * s.spring), 1e-3f);
            // The wheel's centre less its radius is its lowest point, and the distance is added
            // upwards from there. A wheel at 0.35 with radius 0.35 and distance 0.47 gives 0.47,
            // which suits a centre of mass at 0.5.
            const float forceHeight =
                w->transform().localPosition().y - w->radius + w->forceAppPointDistance;
            EXPECT_NEAR(forceHeight, body->centerOfMass().y - 0.03f, 1e-4f)
                << "forces act just below the centre of mass the drive model set";
        }
    }
}

TEST_F(CarPartsSceneTest, LampMaterialsAndTheBeamOnTheFirstCars) {
    world.keys().setInt(keys::HighBeam, 1);  // left over from the last level
    load(0);
    ASSERT_FALSE(parts.lamps->LightObject);
    EXPECT_EQ(world.keys().getInt(keys::DayTime), 1);
    // The main beam left on in the keys must not survive the load.
    EXPECT_EQ(intensity(), 0.0f);
    const CarLamps& model = parts.model.lamps;
    // These cars light a lens by swapping its material, so the check compares which of the two
    // shared materials it has.
    for (auto* lens : model.daytime) EXPECT_EQ(lens->sharedMaterial, model.lightOn);
    for (auto* lens : model.head) EXPECT_EQ(lens->sharedMaterial, model.lightOff);

    // The beam lights the road well ahead: dipped, then further and brighter on main beam.
    EXPECT_GT(model.dipped.range, 30.0f);
    EXPECT_GT(model.main.range, model.dipped.range);
    EXPECT_GT(model.main.intensity, model.dipped.intensity);
    click(*parts.lampButtons[1]);  // low beam
    // The beam is checked after a frame, which gives the lamps time to follow the click.
    world.runFrames(1);
    EXPECT_FLOAT_EQ(intensity(), model.dipped.intensity);
    EXPECT_FLOAT_EQ(model.beam->range, model.dipped.range);
    for (auto* lens : model.tail) EXPECT_EQ(lens->sharedMaterial, model.lightOn);
    click(*parts.lampButtons[2]);  // high beam
    world.runFrames(1);
    EXPECT_FLOAT_EQ(intensity(), model.main.intensity);
    EXPECT_FLOAT_EQ(model.beam->range, model.main.range);

    // Set directly in place of a pedal: the brake lamps follow the key.
    world.keys().setInt(keys::Brk, 1);
    world.runFrames(1);
    for (auto* lens : model.brake) EXPECT_EQ(lens->sharedMaterial, model.lightOn);
}

TEST_F(CarPartsSceneTest, LampObjectsOnTheSportsCars) {
    load(4);
    ASSERT_TRUE(parts.lamps->LightObject);
    const CarLamps& model = parts.model.lamps;
    // On this car most lamps are objects switched on and off, while the tail lenses below still
    // change material.
    EXPECT_TRUE(model.daytimeOn->activeSelf());
    EXPECT_FALSE(model.lowBeam->activeSelf());
    EXPECT_FALSE(model.brakeOn->activeSelf());
    click(*parts.lampButtons[1]);
    world.keys().setInt(keys::ReverseL, 1);
    world.runFrames(1);
    EXPECT_TRUE(model.lowBeam->activeSelf());
    EXPECT_TRUE(model.reverseOn->activeSelf());
    for (auto* lens : model.tail) EXPECT_EQ(lens->sharedMaterial, model.lightOn);
    EXPECT_EQ(intensity(), 0.0f) << "the lamp objects bring their own lights";
}

TEST_F(CarPartsSceneTest, PaintPlatesAndStickerComeFromTheKeys) {
    // Each car has a colour key of its own; 7 is the index into the palette. All three keys are
    // set before the load so that the new car shows them.
    world.keys().setInt(keys::carColor(4), 7);
    world.keys().setString(keys::Plate, "RG-4");
    world.keys().setString(keys::Sticker, "Redline");
    load(4);
    EXPECT_EQ(parts.paint->CurrentCar, 4);
    for (auto* panel : parts.model.paint) EXPECT_EQ(panel->color(), CarColor::palette()[7]);
    for (auto* plate : parts.model.plates) EXPECT_EQ(plate->text, "RG-4");
    EXPECT_EQ(parts.model.sticker->text, "Redline");
}

TEST_F(CarPartsSceneTest, TheAirSuspensionRaisesTheBodyButNotTheWheels) {
    load(2);
    ASSERT_TRUE(parts.raise->gameObject().activeSelf());
    GameObject& lens = parts.model.lamps.head.front()->gameObject();
    GameObject& caliper = *car->findChild("Caliper0");
    GameObject& wheel = *car->findChild("WheelMesh0");
    // Heights are noted before the button is pressed, since the checks compare changes and not
    // fixed positions.
    const float lensBefore = localOf(lens).y;
    const float caliperBefore = localOf(caliper).y;
    const float wheelBefore = localOf(wheel).y;

    press(*parts.raise);
    // The button stays held for these frames, as release is called only further down.
    world.runFrames(150);
    EXPECT_TRUE(parts.rideHeight->ps->isPlaying());
    // The lift goes in steps, so it may end up to one step away from the full height; the small
    // extra covers rounding.
    EXPECT_NEAR(localOf(lens).y - lensBefore, AirSuspension::kFullHeight,
                AirSuspension::kStepPerFrame + 1e-4f);
    // The caliper stays with the wheel while the body, and the lens on it, goes up.
    EXPECT_NEAR(localOf(caliper).y, caliperBefore, 1e-4f);
    EXPECT_NEAR(localOf(wheel).y, wheelBefore, 2e-3f);
    release(*parts.raise);
    EXPECT_FALSE(parts.rideHeight->ps->isPlaying());
    EXPECT_EQ(world.keys().getInt(keys::AirDone), 1);
}

TEST_F(CarPartsSceneTest, CarsWithoutAirSuspensionHideTheButtons) {
    load(0);
    EXPECT_FALSE(parts.raise->gameObject().activeSelf());
    EXPECT_FALSE(parts.lower->gameObject().activeSelf());
}

TEST_F(CarPartsSceneTest, TheMirrorButtonShowsTheMirrorAndItsPicture) {
    load(0);
    GameObject& interior = *parts.model.mirror;
    EXPECT_FALSE(interior.activeSelf());
    EXPECT_FALSE(parts.rearView->activeSelf());
    // One click shows both and the next hides both; the mirror in the car and its picture must not
    // get out of step.
    for (bool shown : {true, false}) {
        click(*parts.mirrorButton);
        EXPECT_EQ(interior.activeSelf(), shown);
        EXPECT_EQ(parts.rearView->activeSelf(), shown);
    }
}

}  // namespace
