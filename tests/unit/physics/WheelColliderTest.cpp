/*
 * Checks the wheel collider through a whole car: suspension load and travel, drive and brake
 * torque, slip, steering, high speed and repeatability. Most tests start from a car that has
 * settled on its springs, write torque or angle fields on the wheels, run fixed steps of 0.02 s,
 * and then read the ground hit, the wheel speed or the body's motion. Slips are compared as speeds
 * in m/s, positive when the tread outruns the road or the patch slides right. Tests that compare
 * two runs build separate worlds, so neither run can affect the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsFixture.h"
#include "engine/physics/HeightfieldCollider.h"

using namespace engine;
using namespace physics_test;

namespace {

// 1500 kg weigh 14715 N, so each wheel carries about 3679 N. This holds for a car whose mass is
// centred between its axles.
constexpr float kWeightPerWheel = 1500.0f * 9.81f / 4.0f;

class WheelColliderTest : public PhysicsFixture {
  protected:
    // A car standing still on its springs on flat ground.
    TestCar settledCar() {
        addGround();
        TestCar car = addCar({0, 0.6f, 0});
        // Two seconds let the springs come to rest, so later changes are due to the test's own
        // inputs.
        steps(100);
        return car;
    }
    WheelHit hitOf(const WheelCollider& w) {
        WheelHit hit;
        // The result is dropped here, so use this for wheels known to be on the ground; an
        // airborne wheel yields a zero normal.
        w.getGroundHit(hit);
        return hit;
    }
};

TEST_F(WheelColliderTest, ParkedCarRestsWithoutCreepOrJitter) {
    TestCar car = settledCar();
    Vec3 settled = car.position();
    Quat attitude = car.object->transform().rotation();
    steps(500);  // 10 s
    EXPECT_LT(distance(car.position(), settled), 1e-3f);
    EXPECT_LT(angleBetween(car.object->transform().rotation(), attitude), 0.05f);
    EXPECT_LT(car.body->velocity().magnitude(), 1e-3f);
    for (WheelCollider* w : car.wheels) {
        WheelHit hit = hitOf(*w);
        // Equal loads within one percent also show that the car stands level and its weight is
        // evenly spread.
        EXPECT_NEAR(hit.force, kWeightPerWheel, 0.01f * kWeightPerWheel);
        EXPECT_NEAR(hit.forwardSlip, 0.0f, 1e-3f);
        EXPECT_NEAR(hit.sidewaysSlip, 0.0f, 1e-3f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
        EXPECT_EQ(hit.collider, world.scene().find("Ground"));
    }
}

TEST_F(WheelColliderTest, SprungMassFollowsTheCentreOfMass) {
    addGround();
    TestCar car = addCar({0, 0.6f, 0});
    car.body->setCenterOfMass({0, 0.4f, 0.45f});  // a third of the way to the front axle
    steps(1);
    // Front axle at +1.35, rear at -1.35: the front carries (1.35 + 0.45) / 2.7 of the mass.
    EXPECT_NEAR(car.wheels[0]->sprungMass(), 1500.0f * (1.8f / 2.7f) / 2.0f, 0.5f);
    // The rear axle carries the other third, (1.35 - 0.45) / 2.7, so 250 kg per wheel against 500
    // kg at the front.
    EXPECT_NEAR(car.wheels[3]->sprungMass(), 1500.0f * (0.9f / 2.7f) / 2.0f, 0.5f);
    float total = 0.0f;
    for (WheelCollider* w : car.wheels) total += w->sprungMass();
    EXPECT_NEAR(total, 1500.0f, 0.1f);
}

TEST_F(WheelColliderTest, TravelSizedFromTheSprungMassRestsAtTheTargetPosition) {
    addGround();
    TestCar car = addCar({0, 0.6f, 0});
    steps(1);
    for (WheelCollider* w : car.wheels) {
        w->suspensionSpring.targetPosition = 0.3f;
        // At rest the spring carries the wheel's share of the weight, so its compression is that
        // weight divided by the spring rate. This travel makes the compression 0.3 of the whole
        // and leaves 0.7 unused.
        w->suspensionDistance = w->sprungMass() * 9.81f /
                                (w->suspensionSpring.targetPosition * w->suspensionSpring.spring);
    }
    steps(150);
    for (WheelCollider* w : car.wheels) {
        // The wheel centre hangs below the top of its travel by the unused travel.
        Vec3 centre;
        Quat rotation;
        w->getWorldPose(centre, rotation);
        float unused = w->transform().position().y - centre.y;
        EXPECT_NEAR(unused / w->suspensionDistance, 1.0f - 0.3f, 0.01f);
        EXPECT_NEAR(centre.y, w->radius, 1e-3f) << "the tyre touches the ground";
    }
}

TEST_F(WheelColliderTest, MotorTorqueAcceleratesAndTheBrakesStopTheCar) {
    TestCar car = settledCar();
    car.setMotor(400.0f);
    steps(250);
    // 1600 N·m at 0.34 m on 1500 kg is 3.1 m/s², less rolling resistance and wheel inertia.
    EXPECT_NEAR(car.forwardSpeed(), 5.0f * 2.8f, 1.0f);
    EXPECT_GT(car.wheels[0]->rpm(), 0.0f);
    EXPECT_NEAR(car.position().x, 0.0f, 0.01f) << "a straight run stays straight";

    car.setMotor(0.0f);
    car.setBrake(1200.0f);
    // Two steps are enough for the brakes to slow the wheels while the car still has nearly all
    // its speed, which makes the slip negative.
    steps(2);
    EXPECT_LT(hitOf(*car.wheels[0]).forwardSlip, -0.1f) << "braking wheels turn slower";
    steps(300);
    EXPECT_LT(std::fabs(car.forwardSpeed()), 0.01f);
    Vec3 stopped = car.position();
    // The brakes stay on for two more seconds to show that a stopped car neither creeps nor rolls
    // back.
    steps(100);
    EXPECT_LT(distance(car.position(), stopped), 1e-3f);
}

TEST_F(WheelColliderTest, WheelSpinGivesLargePositiveSlipAndRollingStaysNearZero) {
    TestCar car = settledCar();
    // At a radius of 0.34 m this asks for about 7350 N per wheel, twice the weight resting on it,
    // so the driven tyres break loose.
    car.wheels[2]->motorTorque = car.wheels[3]->motorTorque = 2500.0f;
    steps(25);
    EXPECT_GT(hitOf(*car.wheels[2]).forwardSlip, 1.0f);
    EXPECT_NEAR(hitOf(*car.wheels[0]).forwardSlip, 0.0f, 0.05f) << "undriven wheels roll";
    EXPECT_GT(car.forwardSpeed(), 0.5f);
}

TEST_F(WheelColliderTest, ParkingBrakeLocksTheRearWheels) {
    TestCar car = settledCar();
    car.setMotor(600.0f);
    steps(150);
    car.setMotor(0.0f);
    float before = car.forwardSpeed();
    // The largest float serves as a lock. Arithmetic on it can easily overflow to infinity, hence
    // the finite checks below.
    car.wheels[2]->brakeTorque = car.wheels[3]->brakeTorque = std::numeric_limits<float>::max();
    steps(5);
    for (int i : {2, 3}) {
        EXPECT_EQ(car.wheels[i]->rpm(), 0.0f);
        WheelHit hit = hitOf(*car.wheels[i]);
        EXPECT_TRUE(std::isfinite(hit.forwardSlip));
        // Slip is tread speed minus road speed. With the tread at zero, what remains is the car's
        // speed with a minus sign.
        EXPECT_NEAR(hit.forwardSlip, -car.forwardSpeed(), 0.05f * car.forwardSpeed())
            << "a locked wheel slides at the car's speed";
    }
    EXPECT_GT(car.wheels[0]->rpm(), 10.0f) << "the front wheels roll on";
    EXPECT_LT(car.forwardSpeed(), before);
    steps(400);
    EXPECT_LT(std::fabs(car.forwardSpeed()), 0.01f);
    EXPECT_TRUE(std::isfinite(car.position().z));
}

TEST_F(WheelColliderTest, NonsenseTorquesAndAnglesDoNotPoisonTheCar) {
    TestCar car = settledCar();
    Vec3 before = car.position();
    car.wheels[0]->motorTorque = std::numeric_limits<float>::quiet_NaN();
    car.wheels[1]->brakeTorque = std::numeric_limits<float>::infinity();
    car.wheels[2]->brakeTorque = -500.0f;
    car.wheels[3]->steerAngle = std::numeric_limits<float>::quiet_NaN();
    steps(50);
    // Comparisons with NaN are false, so this also fails if the position has become NaN.
    EXPECT_LT(distance(car.position(), before), 0.01f);
    // All four wheels are checked because they share one body, through which one bad value could
    // spread.
    for (WheelCollider* w : car.wheels) EXPECT_TRUE(std::isfinite(w->rpm()));
}

TEST_F(WheelColliderTest, WheelWithoutGripSpinsUpToALimit) {
    addGround();
    TestCar car = addCar({0, 3.0f, 0});  // in the air
    // Without gravity the car stays clear of the ground, so no tyre force holds the wheels back.
    car.body->useGravity = false;
    car.setMotor(5000.0f);
    steps(200);
    for (WheelCollider* w : car.wheels) {
        EXPECT_TRUE(std::isfinite(w->rpm()));
        EXPECT_LT(w->rpm(), 20000.0f);
        // The lower bound shows that the wheels really do spin up, so the limit is not met by
        // standing still.
        EXPECT_GT(w->rpm(), 5000.0f);
    }
}

TEST_F(WheelColliderTest, AirborneWheelReportsNoGroundAndAZeroNormal) {
    addGround();
    TestCar car = addCar({0, 5.0f, 0});
    steps(1);
    WheelHit hit;
    // Filled with ones beforehand so that the check below proves a failed query clears the normal.
    hit.normal = Vec3::one();
    EXPECT_FALSE(car.wheels[1]->getGroundHit(hit));
    EXPECT_EQ(hit.normal, Vec3::zero());
    EXPECT_FALSE(car.wheels[1]->isGrounded());
    // Fully extended while in the air.
    Vec3 centre;
    Quat rotation;
    car.wheels[1]->getWorldPose(centre, rotation);
    EXPECT_NEAR(car.wheels[1]->transform().position().y - centre.y,
                car.wheels[1]->suspensionDistance, 1e-4f);
    // A fall of 5 m takes about one second, so two are enough to land.
    steps(100);
    EXPECT_TRUE(car.wheels[1]->getGroundHit(hit)) << "it lands";
}

TEST_F(WheelColliderTest, SteeringRightTurnsTheCarRight) {
    TestCar car = settledCar();
    car.setMotor(300.0f);
    steps(100);
    car.wheels[0]->steerAngle = car.wheels[1]->steerAngle = 15.0f;
    steps(100);
    EXPECT_GT(car.position().x, 1.0f);
    float yaw = car.object->transform().eulerAngles().y;
    EXPECT_GT(yaw, 5.0f);
    // A left turn may be reported as an angle just below 360, which would pass the check above;
    // this bound rules it out.
    EXPECT_LT(yaw, 180.0f);
    Vec3 centre;
    Quat rotation;
    car.wheels[0]->getWorldPose(centre, rotation);
    // Compares the axle directions, not the whole rotations: rolling turns the wheel about its
    // axle, which leaves that direction unchanged.
    EXPECT_NEAR(angleBetween(rotation * Vec3::right(), car.object->transform().rotation() *
                                                           Quat::euler(0, 15, 0) * Vec3::right()),
                0.0f, 0.5f)
        << "the visible wheel is steered and spins about its axle";
}

TEST_F(WheelColliderTest, HoldsAStraightLineAt350KmhOnAPlane) {
    TestCar car = settledCar();
    constexpr float kSpeed = 350.0f / 3.6f;
    car.body->setVelocity({0, 0, kSpeed});
    for (WheelCollider* w : car.wheels) w->motorTorque = 300.0f;
    float lowest = car.position().y, highest = lowest;
    for (int i = 0; i < 250; ++i) {
        // Stepping singly samples the height after every step, so a brief dip or hop cannot slip
        // by between samples.
        steps(1);
        lowest = std::min(lowest, car.position().y);
        highest = std::max(highest, car.position().y);
    }
    // Five seconds at full speed would be about 486 m; four seconds' worth is demanded.
    EXPECT_GT(car.position().z, kSpeed * 4.0f);
    EXPECT_GT(lowest, 0.3f);
    EXPECT_LT(highest, 0.6f);
    EXPECT_NEAR(car.position().x, 0.0f, 0.05f);
    EXPECT_LT(angleBetween(car.object->transform().up(), Vec3::up()), 2.0f);
}

TEST_F(WheelColliderTest, DrivesOverAHeightfieldAt350KmhWithoutFallingThrough) {
    GameObject& terrain = world.scene().createObject("Terrain");
    auto& field = terrain.addComponent<HeightfieldCollider>();
    // 257 points at 4 m spacing span 1024 m. The offset below centres the field on x = 0 and
    // starts it at z = 0, so a run of about 780 m from z = 10 stays on it.
    field.width = 257;
    field.depth = 257;
    field.cellSize = 4.0f;
    for (int j = 0; j < field.depth; ++j)
        for (int i = 0; i < field.width; ++i)
            field.heights.push_back(0.3f * std::sin(i * 0.3f) * std::cos(j * 0.2f) + 5.0f);
    // Lowering the field by 5 m cancels the 5 m added to the heights, which leaves bumps of up to
    // 0.3 m around y = 0.
    terrain.transform().setPosition({-512, -5, 0});
    TestCar car = addCar({0, 1.0f, 10});
    steps(100);
    car.body->setVelocity({0, 0, 350.0f / 3.6f});
    for (WheelCollider* w : car.wheels) w->motorTorque = 300.0f;
    for (int i = 0; i < 400; ++i) {  // 8 s, about 780 m
        steps(1);
        RaycastHit below;
        // The body's origin is below its shell, so this ray sees only the ground.
        ASSERT_TRUE(physics.raycast(car.position(), -Vec3::up(), 20.0f, below))
            << "the car stays above the terrain, step " << i;
        ASSERT_GT(car.position().y, below.point.y - 0.1f) << "step " << i;
    }
    EXPECT_GT(car.position().z, 700.0f);
    EXPECT_LT(angleBetween(car.object->transform().up(), Vec3::up()), 5.0f);
}

TEST_F(WheelColliderTest, ForcesActingNearTheCentreOfMassHeightReduceThePitch) {
    auto pitchUnderPower = [this](bool atMassHeight) {
        // Each call builds its own world, so both runs start from the same state and the fixture's
        // world is not used.
        PhysicsScene scene;
        scene.addGround();
        TestCar car = scene.addCar({0, 0.6f, 0});
        scene.steps(100);
        for (WheelCollider* w : car.wheels) {
            // Wheel top at body height 0; the centre of mass sits 0.55 m above it.
            if (atMassHeight) w->forceAppPointDistance = w->radius + 0.55f;
            w->motorTorque = 600.0f;
        }
        scene.steps(50);
        Vec3 forward = car.object->transform().forward();
        // The forward vector has unit length, so its y is the sine of the pitch.
        return std::asin(forward.y) * kRadToDeg;  // nose up is positive
    };
    float low = pitchUnderPower(false);
    float high = pitchUnderPower(true);
    // A forward push at the ground acts below the centre of mass, and that lever lifts the nose.
    EXPECT_GT(low, 0.5f) << "forces at the ground squat the tail";
    // What is left comes from the unused travel between the application point and the mass.
    EXPECT_LT(std::fabs(high), low / 4.0f);
}

TEST_F(WheelColliderTest, SidewaysSlipIsPositiveWhenThePatchSlidesRight) {
    TestCar car = settledCar();
    car.body->setVelocity({2.0f, 0, 0});  // facing +Z, sliding towards +X (its right)
    steps(1);
    WheelHit hit = hitOf(*car.wheels[0]);
    // After a single step most of the 2 m/s slide is still there, so the sign is clear.
    EXPECT_GT(hit.sidewaysSlip, 1.0f);
    EXPECT_NEAR(dot(hit.sidewaysDir, Vec3::right()), 1.0f, 1e-3f);
    EXPECT_NEAR(dot(hit.forwardDir, Vec3::forward()), 1.0f, 1e-3f);
    steps(100);
    EXPECT_LT(car.body->velocity().magnitude(), 0.01f) << "the tyres stop the slide";
}

TEST_F(WheelColliderTest, CarAt350KmhDoesNotPassThroughAThinWall) {
    addGround();
    GameObject& wall = world.scene().createObject("Wall");
    wall.setTag("Wall");
    wall.transform().setPosition({0, 1.5f, 60});
    wall.addComponent<BoxCollider>().size = {20, 3, 0.2f};
    TestCar car = addCar({0, 0.6f, 0});
    steps(50);
    // At about 97 m/s the car covers 1.94 m per step, so a wall 0.2 m thick could lie wholly
    // between two successive positions.
    car.body->setVelocity({0, 0, 350.0f / 3.6f});
    steps(100);
    // The wall's near face is at 59.9 and the nose is 2.1 m ahead of the origin, so contact comes
    // at z = 57.8, just under this limit.
    EXPECT_LT(car.position().z, 60.0f - 2.0f) << "the nose stopped at the wall";
}

// Runs the same drive in a fresh world and returns where the car ends up.
Vec3 driveAndReport() {
    PhysicsScene scene;
    scene.addGround();
    TestCar car = scene.addCar({0, 0.6f, 0});
    for (int i = 0; i < 1000; ++i) {
        // Inputs depend on the step number alone: power for the first 500 steps, steering after
        // step 300 and brakes after step 800. That makes the runs comparable.
        car.setMotor(i < 500 ? 500.0f : 0.0f);
        car.wheels[0]->steerAngle = car.wheels[1]->steerAngle = i > 300 ? 10.0f : 0.0f;
        if (i > 800) car.setBrake(800.0f);
        scene.steps(1);
    }
    return car.position();
}

TEST(WheelColliderDeterminism, SameInputsGiveIdenticalPositions) {
    Vec3 a = driveAndReport();
    Vec3 b = driveAndReport();
    EXPECT_EQ(a, b);
    // Without this, two cars that never moved would pass as identical.
    EXPECT_GT(a.magnitude(), 20.0f) << "the car went somewhere";
}

}  // namespace
