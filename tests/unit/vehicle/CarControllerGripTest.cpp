#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "unit/vehicle/DriveTestGround.h"

namespace {

// The car rolls on the test ground; the test calls Move itself, between physics steps, so it
// reads exactly what one drive step did.
class CarGrip : public DriveTestGround {
  protected:
    void rollAt(int carIndex, float kph) {
        drive(carIndex);
        driver->gas(1.0f);
        ASSERT_GT(runUntil([&] { return speedKph() >= kph; }, 10.0f), 0.0f);
        driver->release();
        driver->setEnabled(false);
    }
    void moveOnce() { car->Move(0.0f, 0.0f, 0.0f, 0.0f, 0.0f); }
    float yaw() const { return body->transform().eulerAngles().y; }
    // Direction of travel in degrees about the vertical axis, positive to the right.
    float heading() const {
        const engine::Vec3 v = body->velocity();
        return std::atan2(v.x, v.z) * 57.2957795f;
    }
    // Turns the car about the vertical axis, keeping its velocity.
    void turnBody(float degrees) {
        const engine::Vec3 v = body->velocity();
        body->teleport(
            body->transform().position(),
            engine::Quat::angleAxis(degrees, engine::Vec3::up()) * body->transform().rotation());
        body->setVelocity(v);
    }
    // A wheel whose suspension ray no longer reaches the ground.
    void liftWheel(int i) {
        wheel(i).suspensionDistance = 0.0f;
        wheel(i).radius = 0.01f;
    }
};

struct YawCase {
    float yawChange;  // since the last grounded step, degrees
    float helper;
    float expectedTurn;  // of the velocity, degrees
};

std::ostream& operator<<(std::ostream& out, const YawCase& c) {
    return out << "yaw change " << c.yawChange << ", helper " << c.helper;
}

class SteerHelperGrounded : public CarGrip, public ::testing::WithParamInterface<YawCase> {};

TEST_P(SteerHelperGrounded, TurnsTheVelocityByItsShareOfASmallYawChangeOnly) {
    const YawCase c = GetParam();
    rollAt(0, 40.0f);
    car->m_SteerHelper = c.helper;
    const float speed = body->velocity().magnitude();
    const float before = heading();
    car->m_OldRotation = yaw() - c.yawChange;
    moveOnce();
    EXPECT_NEAR(heading() - before, c.expectedTurn, 0.01f);
    EXPECT_NEAR(body->velocity().magnitude(), speed, 1e-3f) << "the speed is kept";
    EXPECT_FLOAT_EQ(car->m_OldRotation, yaw()) << "a grounded step always takes the new yaw";
}

INSTANTIATE_TEST_SUITE_P(, SteerHelperGrounded,
                         ::testing::Values(YawCase{6.0f, 0.5f, 3.0f},    // right, half of it
                                           YawCase{-4.0f, 1.0f, -4.0f},  // left, all of it
                                           YawCase{9.9f, 1.0f, 9.9f},
                                           YawCase{10.0f, 1.0f, 0.0f},  // too large a jump
                                           YawCase{-12.0f, 1.0f, 0.0f},
                                           YawCase{6.0f, 0.0f, 0.0f}));  // pure physics

class SteerHelperLanding : public CarGrip, public ::testing::WithParamInterface<YawCase> {};

// One wheel in the air is enough to stop the helper; the yaw it keeps is the last grounded one,
// so on landing the whole turn made in the air is judged against the 10 degree limit.
TEST_P(SteerHelperLanding, OneWheelInTheAirHoldsTheHelperAndTheLandingJudgesTheWholeTurn) {
    const YawCase c = GetParam();
    rollAt(0, 40.0f);
    car->m_SteerHelper = c.helper;
    moveOnce();  // grounded: the helper takes the current yaw
    const float groundedYaw = car->m_OldRotation;

    const float normalDistance = wheel(3).suspensionDistance;
    const float normalRadius = wheel(3).radius;
    liftWheel(3);
    step();
    ASSERT_FALSE(wheel(3).isGrounded());
    for (int w = 0; w < 3; ++w) ASSERT_TRUE(wheel(w).isGrounded()) << "wheel " << w;
    turnBody(c.yawChange);
    float before = heading();
    moveOnce();
    EXPECT_NEAR(heading(), before, 1e-3f) << "no help while a wheel is in the air";
    EXPECT_FLOAT_EQ(car->m_OldRotation, groundedYaw);

    wheel(3).suspensionDistance = normalDistance;
    wheel(3).radius = normalRadius;
    step();
    ASSERT_TRUE(wheel(3).isGrounded());
    const float turnInAir = yaw() - groundedYaw;
    before = heading();
    moveOnce();
    const float expected = std::abs(turnInAir) < 10.0f ? turnInAir * c.helper : 0.0f;
    EXPECT_NEAR(heading() - before, expected, 0.01f);
    EXPECT_EQ(std::abs(turnInAir) < 10.0f, c.expectedTurn != 0.0f) << "turned " << turnInAir;
    EXPECT_FLOAT_EQ(car->m_OldRotation, yaw());
}

INSTANTIATE_TEST_SUITE_P(, SteerHelperLanding,
                         ::testing::Values(YawCase{6.0f, 0.5f, 3.0f},   // applied on landing
                                           YawCase{15.0f, 0.5f, 0.0f},  // too large: skipped
                                           YawCase{-15.0f, 1.0f, 0.0f}));

struct TractionCase {
    CarDriveType driveType;
    int drivenWheels;
};

std::ostream& operator<<(std::ostream& out, const TractionCase& c) {
    return out << "drive type " << static_cast<int>(c.driveType);
}

class TractionPerWheel : public CarGrip, public ::testing::WithParamInterface<TractionCase> {};

// Rolling tyres do not slip: every driven wheel gives back 10 x traction control per step,
// up to the full torque.
TEST_P(TractionPerWheel, EachDrivenWheelThatGripsGivesBackTorqueUpToTheFullTotal) {
    const TractionCase c = GetParam();
    rollAt(0, 30.0f);
    car->m_CarDriveType = c.driveType;
    car->m_TractionControl = 0.5f;
    car->m_CurrentTorque = 1000.0f;
    moveOnce();
    EXPECT_FLOAT_EQ(car->m_CurrentTorque, 1000.0f + c.drivenWheels * 10.0f * 0.5f);
    car->m_CurrentTorque = car->m_FullTorqueOverAllWheels - 1.0f;
    moveOnce();
    EXPECT_FLOAT_EQ(car->m_CurrentTorque, car->m_FullTorqueOverAllWheels);
}

INSTANTIATE_TEST_SUITE_P(, TractionPerWheel,
                         ::testing::Values(TractionCase{CarDriveType::FrontWheelDrive, 2},
                                           TractionCase{CarDriveType::RearWheelDrive, 2},
                                           TractionCase{CarDriveType::FourWheelDrive, 4}));

// Car 3 drives its rear wheels: only their spin counts, the rolling front wheels do not give
// torque back in the same step.
TEST_F(CarGrip, OnlyTheSpinningDrivenWheelsCutTorque) {
    drive(3);
    car->m_TractionControl = 0.0f;
    car->m_CurrentTorque = car->m_FullTorqueOverAllWheels;
    world.keys().setInt("Sport", 1);
    driver->gas(1.0f);
    run(0.3f);
    driver->setEnabled(false);
    for (int w = 0; w < 4; ++w) {
        engine::WheelHit hit;
        wheel(w).getGroundHit(hit);
        if (w < 2) {
            ASSERT_LT(hit.forwardSlip, car->m_SlipLimit) << "front wheel " << w << " rolls";
        } else {
            ASSERT_GE(hit.forwardSlip, car->m_SlipLimit) << "rear wheel " << w << " spins";
        }
    }
    car->m_TractionControl = 0.5f;
    car->m_CurrentTorque = 1000.0f;
    car->Move(0.0f, 1.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(car->m_CurrentTorque, 1000.0f - 2 * 10.0f * 0.5f);
}

// Locked wheels slip backwards: that is braking, not wheel spin, and gives torque back.
TEST_F(CarGrip, WheelsSlidingUnderTheBrakeDoNotCutTorque) {
    rollAt(0, 60.0f);
    car->m_TractionControl = 0.5f;
    car->Move(0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    step();
    engine::WheelHit hit;
    wheel(2).getGroundHit(hit);
    ASSERT_LE(hit.forwardSlip, -car->m_SlipLimit) << "the locked rear wheel slides";
    car->m_CurrentTorque = 1000.0f;
    car->Move(0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(car->m_CurrentTorque, 1000.0f + 4 * 10.0f * 0.5f);
}

}  // namespace
