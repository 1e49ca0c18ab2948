/*
 * Checks how the suspension component sets two values on a car's wheels: the height at which tyre
 * forces act and the length of the suspension travel. The tests build a car on the ground, change
 * springs, masses or gravity, run physics steps and compare the wheels with the formula worked out
 * by hand. Settings made before the first step are in force from the start; later changes must be
 * picked up while the car runs. Wheels for which the formula has no usable answer must keep the
 * travel they had.
 */
#include <gtest/gtest.h>

#include "unit/physics/PhysicsFixture.h"
#include "vehicle/RealisticSuspension.h"

using namespace engine;
using namespace physics_test;

namespace {

constexpr float kGravity = 9.81f;
// The height of 0.4 enters the force point, and the 0.2 forward offset loads the front wheels more
// than the rear ones.
constexpr Vec3 kCentreOfMass{0.0f, 0.4f, 0.2f};

class RealisticSuspensionTest : public PhysicsFixture {
  protected:
    // A car away from the origin and turned, so that local and world heights differ.
    TestCar tunedCar(float yaw = 90.0f) {
        addGround();
        TestCar car = addCar({5.0f, 0.6f, -3.0f}, yaw);
        car.body->setCenterOfMass(kCentreOfMass);
        suspension = &car.object->addComponent<RealisticSuspension>();
        return car;
    }
    // Where the wheel centre hangs in its travel: 0 at the top, 1 fully extended.
    static float extension(const WheelCollider& w) {
        Vec3 centre;
        Quat rotation;
        w.getWorldPose(centre, rotation);
        // Divides by the travel, so it must not be used on a wheel whose travel is zero.
        return distance(w.transform().position(), centre) / w.suspensionDistance;
    }

    RealisticSuspension* suspension = nullptr;
};

// The force point is measured up from the bottom of the wheel: radius plus the height of the
// centre of mass above the wheel, less forceShift. For the first three wheels that is 0.34 + 0.4 -
// 0.05 = 0.69.
TEST_F(RealisticSuspensionTest, ForcesActJustBelowTheCentreOfMassHeight) {
    TestCar car = tunedCar();
    // A wheel mounted higher on a sub-frame of its own.
    GameObject& subframe = world.scene().createObject("Subframe", car.object);
    subframe.transform().setLocalPosition({0.0f, 0.1f, 0.0f});
    // The wheel keeps its local position, so the new parent lifts it by 0.1 and the centre of mass
    // is just 0.3 above it. With the smaller radius the result is 0.3 + 0.3 - 0.05 = 0.55.
    car.wheels[3]->gameObject().setParent(&subframe, false);
    car.wheels[3]->radius = 0.3f;
    suspension->forceShift = 0.05f;
    steps(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(car.wheels[i]->forceAppPointDistance, 0.34f + 0.4f - 0.05f, 1e-4f) << i;
    EXPECT_NEAR(car.wheels[3]->forceAppPointDistance, 0.3f + (0.4f - 0.1f) - 0.05f, 1e-4f);
}

// At rest the spring is compressed by 0.3 of the travel and must carry the wheel's share of the
// weight, so travel = mass * gravity / (0.3 * spring). The wheel then hangs at 0.7 of its travel.
// The 150 steps let the car settle first.
TEST_F(RealisticSuspensionTest, TravelIsSizedSoTheSpringRestsAtItsTargetPosition) {
    TestCar car = tunedCar();
    for (WheelCollider* w : car.wheels) w->suspensionSpring.targetPosition = 0.3f;
    steps(150);
    float total = 0.0f;
    for (WheelCollider* w : car.wheels) {
        total += w->sprungMass();
        EXPECT_NEAR(w->suspensionDistance,
                    w->sprungMass() * kGravity / (0.3f * w->suspensionSpring.spring), 1e-4f);
        EXPECT_NEAR(extension(*w), 1.0f - 0.3f, 0.01f) << "the spring carries its share";
    }
    EXPECT_NEAR(total, 1500.0f, 0.5f);
    EXPECT_GT(car.wheels[0]->suspensionDistance, car.wheels[2]->suspensionDistance)
        << "the front carries more with the centre of mass ahead of the middle";
}

TEST_F(RealisticSuspensionTest, TravelFollowsGravity) {
    TestCar car = tunedCar(0.0f);
    steps(2);
    const float earth = car.wheels[0]->suspensionDistance;
    // Half the gravity needs half the travel, and a single step is enough because the travel is
    // worked out again while the car runs.
    physics.setGravity({0.0f, -kGravity / 2.0f, 0.0f});
    steps(1);
    EXPECT_NEAR(car.wheels[0]->suspensionDistance, earth / 2.0f, 1e-4f);
}

// Target position and spring rate are both in the divisor, so a zero in either one rules the
// formula out. The value 0.17 differs from the default 0.2, which shows that the wheels were left
// alone and not reset.
TEST_F(RealisticSuspensionTest, TravelIsKeptWhereItCannotOrMustNotBeSized) {
    TestCar car = tunedCar();
    car.wheels[0]->suspensionSpring.targetPosition = 0.0f;
    car.wheels[1]->suspensionSpring.spring = 0.0f;  // would divide by zero
    car.wheels[0]->suspensionDistance = car.wheels[1]->suspensionDistance = 0.17f;
    steps(5);
    for (int i : {0, 1}) {
        EXPECT_EQ(car.wheels[i]->suspensionDistance, 0.17f) << i;
        EXPECT_NEAR(car.wheels[i]->forceAppPointDistance, 0.34f + 0.4f - 0.03f, 1e-4f)
            << "the force point is still set";
    }
    // A wheel with usable values is still resized from its default, so the two exceptions do not
    // stop the rest.
    EXPECT_NE(car.wheels[2]->suspensionDistance, 0.2f);

    suspension->setSuspensionDistance = false;
    car.wheels[2]->suspensionDistance = 0.25f;
    steps(2);
    EXPECT_EQ(car.wheels[2]->suspensionDistance, 0.25f);
}

TEST_F(RealisticSuspensionTest, AWheelCarryingNothingKeepsItsTravel) {
    // A kinematic show car puts no weight on its wheels: no travel would lift them into the
    // wheel arches.
    TestCar car = tunedCar();
    // Must be set before the first step, or the wheels would carry weight once and be resized.
    car.body->isKinematic = true;
    steps(3);
    for (WheelCollider* w : car.wheels) {
        ASSERT_EQ(w->sprungMass(), 0.0f);
        EXPECT_EQ(w->suspensionDistance, 0.2f);
    }
}

// The two numbers are the wheel's own defaults, so equality means that neither was written.
TEST_F(RealisticSuspensionTest, WithoutARigidBodyItSaysSoAndTouchesNothing) {
    GameObject& prop = world.scene().createObject("Prop");
    auto& wheel = world.scene().createObject("Wheel", &prop).addComponent<WheelCollider>();
    prop.addComponent<RealisticSuspension>();
    steps(2);
    EXPECT_EQ(wheel.forceAppPointDistance, 0.0f);
    EXPECT_EQ(wheel.suspensionDistance, 0.2f);
    EXPECT_TRUE(world.log().contains("RealisticSuspension: no rigid body on Prop"));
}

}  // namespace
