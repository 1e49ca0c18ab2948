#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "unit/vehicle/DriveTestGround.h"

namespace {

constexpr float kMph = 2.23693629f;
// After a capped step the physics adds one step of acceleration before anyone reads the speed.
constexpr float kCapToleranceKph = 1.0f;

class CarControllerDrive : public DriveTestGround {
  protected:
    engine::KeyStore& keys() { return world.keys(); }

    // Full gas until the car reaches the speed, then gas released.
    void accelerateTo(float kph) {
        driver->gas(1.0f);
        ASSERT_GT(runUntil([&] { return speedKph() >= kph; }, 20.0f), 0.0f);
        driver->release();
    }
};

TEST_F(CarControllerDrive, GasHeldChangesUpThroughTheGearsAndPublishesSpeedRevsAndGear) {
    drive(0);
    EXPECT_EQ(keys().getInt("NoOfGears"), 7);
    driver->gas(1.0f);

    std::vector<int> gears{0};
    std::vector<float> revsAtUpshift;
    float lowestRevsSinceUpshift = 1.0f;
    bool revsFellAfterEveryUpshift = true;
    for (int i = 0; i < 20 * 50; ++i) {
        const float speedBefore = body->velocity().magnitude();
        const float revsBefore = car->Revs();
        step();
        // The key holds the speed the drive step saw, before the physics moved on.
        if (speedBefore > 0.28f) {
            ASSERT_FLOAT_EQ(keys().getFloat("CarSpeed"), speedBefore);
        }
        if (car->Revs() >= 0.1f) {
            ASSERT_FLOAT_EQ(keys().getFloat("Revs"), car->Revs());
        }
        ASSERT_EQ(keys().getInt("Gear"), car->m_GearNum);
        lowestRevsSinceUpshift = std::min(lowestRevsSinceUpshift, car->Revs());
        if (car->m_GearNum != gears.back()) {
            ASSERT_EQ(car->m_GearNum, gears.back() + 1) << "one gear up at a time, never down";
            if (!revsAtUpshift.empty() && lowestRevsSinceUpshift >= revsAtUpshift.back())
                revsFellAfterEveryUpshift = false;
            gears.push_back(car->m_GearNum);
            revsAtUpshift.push_back(revsBefore);
            lowestRevsSinceUpshift = 1.0f;
        }
    }
    // The gear bands divide mph by the km/h top speed: at 260 km/h the ratio is 0.62,
    // inside the fifth gear's band of seven.
    EXPECT_EQ(gears, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(revsFellAfterEveryUpshift);
    EXPECT_GT(speedKph(), 250.0f);
}

TEST_F(CarControllerDrive, SpeedNeverExceedsTheCatalogueTopSpeed) {
    drive(0);
    keys().setInt("Sport", 1);
    driver->gas(1.0f);
    float fastest = 0.0f;
    for (int i = 0; i < 25 * 50; ++i) {
        step();
        fastest = std::max(fastest, speedKph());
    }
    EXPECT_LE(fastest, 260.0f + kCapToleranceKph);
    EXPECT_GT(fastest, 259.0f) << "the car should reach its top speed";
    EXPECT_FLOAT_EQ(car->MaxSpeed(), 260.0f);
}

TEST_F(CarControllerDrive, ReverseIsCappedAt35KphInGearZero) {
    drive(0);
    keys().setInt("Drive", 0);
    driver->gas(-1.0f);
    float fastest = 0.0f;
    for (int i = 0; i < 10 * 50; ++i) {
        step();
        fastest = std::max(fastest, speedKph());
        ASSERT_LE(forwardSpeed(), 0.01f) << "reverse must not drive forward";
    }
    EXPECT_LE(fastest, 35.0f + kCapToleranceKph);
    EXPECT_GT(fastest, 34.0f);
    EXPECT_EQ(car->NoOfGears, 1);
    EXPECT_EQ(car->m_GearNum, 0);
    EXPECT_EQ(keys().getInt("Gear"), 0);
    EXPECT_FLOAT_EQ(car->BrakeInput(), 1.0f);
    EXPECT_FLOAT_EQ(car->AccelInput(), 0.0f);
}

TEST_F(CarControllerDrive, ReverseSelectedWhileRollingForwardCoastsUntilWalkingPace) {
    drive(0);
    accelerateTo(30.0f * 1.609344f);
    keys().setInt("Drive", 0);
    driver->gas(-1.0f);
    const float selectedAt = speedKph();
    step();
    // The 35 km/h reverse limit is for backing up; rolling forward, the car keeps its speed.
    EXPECT_GT(speedKph(), selectedAt - 1.0f);
    EXPECT_GT(speedKph(), 45.0f);
    const float before = speedKph();
    for (int i = 0; i < 50; ++i) {
        step();
        for (int w = 0; w < 4; ++w) ASSERT_EQ(wheel(w).motorTorque, 0.0f) << "wheel " << w;
    }
    EXPECT_GT(forwardSpeed(), 0.0f);
    EXPECT_LT(before - speedKph(), 3.0f) << "coasting, not braking";

    // Brake down to walking pace; then reverse takes over.
    driver->handbrake = 1.0f;
    ASSERT_GT(runUntil([&] { return car->CurrentSpeed() <= 5.0f; }, 10.0f), 0.0f);
    driver->handbrake = 0.0f;
    step();
    for (int w = 0; w < 4; ++w) EXPECT_LT(wheel(w).motorTorque, 0.0f) << "wheel " << w;
    run(3.0f);
    EXPECT_LT(forwardSpeed(), -1.0f);
}

struct CruiseCase {
    float startKph;
    float cruiseKph;
    float brake;    // service brake held during the hold
    float heldKph;  // expected speed after two seconds; negative: not held
};

std::ostream& operator<<(std::ostream& out, const CruiseCase& c) {
    return out << c.startKph << " km/h, cruise " << c.cruiseKph << " km/h, brake " << c.brake;
}

class CruiseControl : public CarControllerDrive,
                      public ::testing::WithParamInterface<CruiseCase> {};

TEST_P(CruiseControl, HoldsTheStoredSpeedOnlyAboveTheThreshold) {
    const CruiseCase c = GetParam();
    drive(0);
    accelerateTo(c.startKph);
    const float start = speedKph();
    keys().setInt("CruiseC", 1);
    keys().setFloat("CruiseCSpeed", c.cruiseKph / 3.6f);
    driver->handbrake = c.brake;
    run(2.0f);
    if (c.heldKph > 0.0f) {
        EXPECT_NEAR(speedKph(), c.heldKph, 1.0f);
    } else {
        EXPECT_LT(speedKph(), start) << "below the threshold the car is left alone";
    }
    // Switched off, the car slows under its own brake or drag again.
    keys().setInt("CruiseC", 0);
    driver->handbrake = 1.0f;
    run(1.0f);
    EXPECT_LT(speedKph(), std::max(c.heldKph, start) - 10.0f);
}

INSTANTIATE_TEST_SUITE_P(
    , CruiseControl,
    ::testing::Values(CruiseCase{60.0f, 60.0f, 0.0f, 60.0f},    // gas released, speed kept
                      CruiseCase{60.0f, 60.0f, 1.0f, 60.0f},    // even against the brake
                      CruiseCase{30.0f, 50.0f, 0.0f, 50.0f},    // the stored speed, at once
                      CruiseCase{20.0f, 50.0f, 0.0f, -1.0f},    // 20 km/h is below 24 km/h
                      CruiseCase{22.0f, 50.0f, 0.5f, -1.0f}));  // braking below it

struct BrakeCase {
    float handbrake;
    float parkingbrake;
    float front;  // expected brake torque as a multiple of m_BrakeTorque; inf: locked
    float rear;
};

std::ostream& operator<<(std::ostream& out, const BrakeCase& c) {
    return out << "brake " << c.handbrake << ", parking brake " << c.parkingbrake;
}

class Brakes : public CarControllerDrive, public ::testing::WithParamInterface<BrakeCase> {};

float expectedTorque(float multiple, float brakeTorque) {
    return std::isinf(multiple) ? std::numeric_limits<float>::max() : multiple * brakeTorque;
}

TEST_P(Brakes, ServiceBrakeActsOnTheFrontBelow08AndParkingBrakeLocksTheRear) {
    const BrakeCase c = GetParam();
    drive(0);
    accelerateTo(40.0f);
    driver->handbrake = c.handbrake;
    driver->parkingbrake = c.parkingbrake;
    step();
    const float t = car->m_BrakeTorque;
    for (int w = 0; w < 2; ++w) EXPECT_FLOAT_EQ(wheel(w).brakeTorque, expectedTorque(c.front, t));
    for (int w = 2; w < 4; ++w) EXPECT_FLOAT_EQ(wheel(w).brakeTorque, expectedTorque(c.rear, t));
}

constexpr float kLocked = std::numeric_limits<float>::infinity();
INSTANTIATE_TEST_SUITE_P(
    , Brakes,
    ::testing::Values(BrakeCase{0.0f, 0.0f, 0.0f, 0.0f}, BrakeCase{0.5f, 0.0f, 0.5f, 0.0f},
                      BrakeCase{0.79f, 0.0f, 0.79f, 0.0f}, BrakeCase{0.8f, 0.0f, 0.8f, 0.8f},
                      BrakeCase{1.0f, 0.0f, 1.0f, 1.0f}, BrakeCase{0.0f, 1.0f, 0.0f, kLocked},
                      BrakeCase{0.5f, 1.0f, 0.5f, kLocked},
                      BrakeCase{1.5f, 0.0f, 1.0f, 1.0f}));  // clamped

TEST_F(CarControllerDrive, ParkingBrakeStopsTheRearWheelsWhileTheFrontOnesRoll) {
    drive(0);
    accelerateTo(40.0f);
    driver->parkingbrake = 1.0f;
    run(0.3f);
    ASSERT_GT(speedKph(), 10.0f);
    EXPECT_NEAR(wheel(2).rpm(), 0.0f, 1.0f);
    EXPECT_NEAR(wheel(3).rpm(), 0.0f, 1.0f);
    EXPECT_GT(wheel(0).rpm(), 50.0f);
    EXPECT_GT(wheel(1).rpm(), 50.0f);
}

TEST_F(CarControllerDrive, SportModeGivesMoreTorqueAndPressesTheCarDownHarder) {
    drive(0);
    const float horsepower = car->Horsepower;
    const float downforce = car->StartDownforce;
    EXPECT_FLOAT_EQ(horsepower, 4000.0f);
    EXPECT_FLOAT_EQ(downforce, 180.0f);

    keys().setInt("Sport", 1);
    step();
    EXPECT_FLOAT_EQ(car->m_FullTorqueOverAllWheels, 1.2f * horsepower);
    EXPECT_FLOAT_EQ(car->m_Downforce, 1.2f * downforce);

    // Traction control lets the torque climb to the higher total.
    driver->gas(1.0f);
    ASSERT_GT(
        runUntil([&] { return car->m_CurrentTorque > horsepower && speedKph() > 100.0f; }, 10.0f),
        0.0f);

    // Held at 100 km/h, the wheels carry the weight plus the downforce.
    keys().setInt("CruiseC", 1);
    keys().setFloat("CruiseCSpeed", 100.0f / 3.6f);
    driver->release();
    auto averageWheelLoad = [&] {
        float sum = 0.0f;
        for (int i = 0; i < 50; ++i) {
            step();
            for (int w = 0; w < 4; ++w) {
                engine::WheelHit hit;
                wheel(w).getGroundHit(hit);
                sum += hit.force;
            }
        }
        return sum / 50.0f;
    };
    run(1.0f);
    const float weight = body->mass * 9.81f;
    const float sportDownforce = averageWheelLoad() - weight;
    keys().setInt("Sport", 0);
    step();
    EXPECT_FLOAT_EQ(car->m_FullTorqueOverAllWheels, horsepower);
    EXPECT_FLOAT_EQ(car->m_Downforce, downforce);
    EXPECT_LE(car->m_CurrentTorque, horsepower) << "limited at the next increase";
    run(1.0f);
    const float normalDownforce = averageWheelLoad() - weight;
    EXPECT_NEAR(normalDownforce, downforce * 100.0f / 3.6f, 0.15f * normalDownforce);
    EXPECT_NEAR(sportDownforce / normalDownforce, 1.2f, 0.1f);
}

TEST_F(CarControllerDrive, SteerHelperLeavesTheVelocityAloneWhileTheWheelsAreInTheAir) {
    drive(0);
    car->m_SteerHelper = 1.0f;  // the velocity would follow every yaw change
    const float oldRotation = car->m_OldRotation;
    body->teleport(body->transform().position() + engine::Vec3{0, 6, 0},
                   body->transform().rotation());
    body->setVelocity({0, 0, 20});
    body->setAngularVelocity({0, 0.5f, 0});  // yawing right about 0.6 degrees per step
    for (int i = 0; i < 20; ++i) {
        step();
        engine::Vec3 v = body->velocity();
        ASSERT_NEAR(engine::angleBetween({v.x, 0, v.z}, {0, 0, 1}), 0.0f, 0.01f) << "step " << i;
    }
    EXPECT_GT(std::abs(body->transform().eulerAngles().y - oldRotation), 5.0f);
    EXPECT_FLOAT_EQ(car->m_OldRotation, oldRotation);
}

// A store that says the first run is done but holds no catalogue: the car has no power and no
// top speed. It must stand still with sane revs, not divide by its zero top speed.
TEST_F(CarControllerDrive, WithoutItsCatalogueTheCarStandsStillWithZeroRevs) {
    keys().setInt("Start", 1);
    drive(0);
    EXPECT_FLOAT_EQ(car->Horsepower, 0.0f);
    EXPECT_FLOAT_EQ(car->TopSpeed, 0.0f);
    keys().setInt("Sport", 1);
    driver->gas(1.0f);
    run(2.0f);
    EXPECT_LT(speedKph(), 0.5f);
    EXPECT_FLOAT_EQ(car->Revs(), 0.0f);
    EXPECT_FLOAT_EQ(car->m_GearFactor, 0.0f);
    EXPECT_EQ(car->m_GearNum, 0);
    EXPECT_FALSE(keys().hasKey("Revs"));
}

}  // namespace
