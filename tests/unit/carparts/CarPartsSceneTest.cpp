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
#include "scenes/CarParts.h"
#include "scenes/TestGround.h"
#include "state/Keys.h"
#include "vehicle/AirSuspension.h"
#include "vehicle/CarColor.h"
#include "vehicle/CarController.h"
#include "vehicle/Lights.h"
#include "vehicle/RealisticSuspension.h"
#include "vehicle/RideHeight.h"

using namespace engine;

namespace {

void click(Button& b) {
    for (auto& h : b.onClick) h();
}
void press(Button& b) {
    for (auto& h : b.onPress) h();
}
void release(Button& b) {
    for (auto& h : b.onRelease) h();
}

// The test ground with the player's car dressed, in real physics.
class CarPartsSceneTest : public ::testing::Test {
  protected:
    CarPartsSceneTest() {
        world.log().setEcho(false);
        PhysicsWorld::install(world);
        registerTestGround(world);
    }
    GameObject& load(int car) {
        world.keys().setInt(keys::Car, car);
        world.scenes().load(kTestGroundScene);
        world.frame(Time::kFixedStep);
        GameObject* player = world.scene().findWithTag("Player");
        world.runSeconds(2.0f);
        return *player;
    }
    CarParts& partsOf(GameObject& car) {
        parts.suspension = car.getComponent<RealisticSuspension>();
        parts.air = car.getComponent<AirSuspension>();
        parts.body = parts.air->tr;
        parts.lamps = parts.body->getComponent<Lights>();
        parts.beam = parts.lamps->Beams.front();
        parts.paint = parts.body->getComponent<CarColor>();
        parts.rideHeight = world.scene().findComponent<RideHeight>();
        parts.lower = parts.rideHeight->btns[0]->getComponent<Button>();
        parts.raise = parts.rideHeight->btns[1]->getComponent<Button>();
        return parts;
    }
    Button& button(const char* name) {
        return *world.scene().findIncludingInactive(name)->getComponent<Button>();
    }

    World world;
    CarParts parts;
};

TEST_F(CarPartsSceneTest, EveryCarRestsOnItsSizedSuspension) {
    for (int car = 0; car < 6; ++car) {
        SCOPED_TRACE(car);
        GameObject& player = load(car);
        auto* body = player.getComponent<RigidBody>();
        EXPECT_LT(body->velocity().magnitude(), 0.02f);
        for (auto* w : player.getComponent<CarController>()->m_WheelColliders) {
            EXPECT_TRUE(w->isGrounded());
            const auto& s = w->suspensionSpring;
            EXPECT_NEAR(w->suspensionDistance,
                        w->sprungMass() * 9.81f / (s.targetPosition * s.spring), 1e-3f);
            const float forceHeight =
                w->transform().localPosition().y - w->radius + w->forceAppPointDistance;
            EXPECT_NEAR(forceHeight, body->centerOfMass().y - 0.03f, 1e-4f)
                << "forces act just below the centre of mass the drive model set";
        }
    }
}

TEST_F(CarPartsSceneTest, TheLevelStartsWithRunningLampsAndTheBeamOff) {
    world.keys().setInt(keys::HighBeam, 1);
    CarParts& p = partsOf(load(0));
    EXPECT_EQ(world.keys().getInt(keys::DayTime), 1);
    EXPECT_EQ(p.beam->intensity, 0.0f);
    for (auto* lens : p.lamps->DaytimeLights) EXPECT_EQ(lens->sharedMaterial, p.lamps->LightOn);
    for (auto* lens : p.lamps->MainLightsBackAndFront)
        EXPECT_EQ(lens->sharedMaterial, p.lamps->LightOff);

    click(button("LampLowBeam"));
    world.runFrames(1);
    EXPECT_FLOAT_EQ(p.beam->intensity, 0.35f);
    click(button("LampHighBeam"));
    world.runFrames(1);
    EXPECT_FLOAT_EQ(p.beam->intensity, 0.65f);
    EXPECT_FLOAT_EQ(p.beam->range, 7.5f);
}

TEST_F(CarPartsSceneTest, ThePaintAndPlateComeFromTheKeys) {
    world.keys().setInt(keys::carColor(4), 7);
    world.keys().setString(keys::Plate, "RG-4");
    GameObject& player = load(4);
    CarParts& p = partsOf(player);
    EXPECT_EQ(p.paint->CurrentCar, 4);
    EXPECT_EQ(p.paint->Paint.front()->color(), CarColor::palette()[7]);
    auto* plate = world.scene().find("PlateText")->getComponent<TextMesh>();
    EXPECT_EQ(plate->text, "RG-4");
}

TEST_F(CarPartsSceneTest, OnlyAirSuspendedCarsRideHigherOnTheButtons) {
    for (int car : {0, 2}) {
        SCOPED_TRACE(car);
        CarParts& p = partsOf(load(car));
        const bool air = car == 2;
        EXPECT_EQ(p.raise->gameObject().activeSelf(), air);
        EXPECT_EQ(p.lower->gameObject().activeSelf(), air);
        if (!air) continue;
        press(*p.raise);
        world.runFrames(150);
        EXPECT_GE(p.body->transform().localPosition().y, AirSuspension::kFullHeight);
        EXPECT_TRUE(p.rideHeight->ps->isPlaying());
        release(*p.raise);
        EXPECT_FALSE(p.rideHeight->ps->isPlaying());
        EXPECT_EQ(world.keys().getInt(keys::AirDone), 1);
    }
}

TEST_F(CarPartsSceneTest, TheMirrorButtonShowsTheRearView) {
    load(0);
    GameObject* view = world.scene().findIncludingInactive("RearViewMirror");
    EXPECT_FALSE(view->activeSelf());
    click(button("MirrorButton"));
    EXPECT_TRUE(view->activeSelf());
    click(button("MirrorButton"));
    EXPECT_FALSE(view->activeSelf());
}

}  // namespace
