#include "engine/core/NumberFormat.h"
#include "engine/core/render/TextMesh.h"
#include "unit/drive/DrivingFixture.h"
#include "vehicle/CarDriver.h"
#include "vehicle/DriverSeat.h"

namespace {

// Holds the car at a crawl: a little gas, and the service brake above a walking pace.
class Autopilot : public CarDriver {
  public:
    CarController* car = nullptr;
    bool drive(DriveInput& input) override {
        const bool tooFast = car->CurrentSpeed() > kCrawlMph;
        input.accel = input.footbrake = tooFast ? 0.0f : 0.3f;
        input.handbrake = tooFast ? 1.0f : 0.0f;
        return true;
    }
    static constexpr float kCrawlMph = 5.0f;
};

// The player drives with a finger on the gas pedal; an autopilot on an object of its own takes
// the seat and hands it back, while the dashboard and the gearbox stay the player's.
class AutopilotHandoverTest : public DrivingFixture {
  protected:
    void SetUp() override {
        load(0);
        seat = car->gameObject().getComponent<DriverSeat>();
        autopilot = &world.scene().createObject("Autopilot").addComponent<Autopilot>();
        autopilot->car = car;
    }
    DriverSeat* seat = nullptr;
    Autopilot* autopilot = nullptr;
};

TEST_F(AutopilotHandoverTest, TheAutopilotDrivesWhileTheDashboardAndGearboxStayThePlayers) {
    ASSERT_EQ(seat->driver(), controls.driver) << "the player's controls sit in the seat";
    press(*controls.gas, kGasFinger);
    ASSERT_TRUE(accelerateTo(60.0f));

    CarDriver* player = seat->driver();
    seat->setDriver(autopilot);
    run(6.0f);
    EXPECT_LT(speedKph(), 12.0f) << "the autopilot holds a crawl, the gas pedal still down";
    EXPECT_EQ(key(keys::Acc), 1) << "the pedal keys stay the player's";
    EXPECT_NEAR(keyf(keys::CarSpeed) * 3.6f, speedKph(), 1.0f) << "the dashboard follows";
    EXPECT_EQ(controls.driver->Speedometer->text,
              std::to_string(engine::roundToInt(keyf(keys::CarSpeed) * 3.6f)));

    tap(*controls.reverse);  // the player's gear selector still works the car's gearbox
    EXPECT_EQ(car->NoOfGears, 1);
    tap(*controls.drive);
    EXPECT_EQ(car->NoOfGears, 7);

    seat->setDriver(player);
    EXPECT_TRUE(accelerateTo(40.0f, 10.0f)) << "the player's gas drives again";
}

// The fuel follows whoever drives: the autopilot's gas burns it though the player's pedal
// keys stay released, and a car the autopilot only holds still burns none.
TEST_F(AutopilotHandoverTest, TheAutopilotsGasBurnsTheFuelThePlayersKeysDoNot) {
    seat->setDriver(autopilot);
    run(1.0f);
    const float before = keyf(keys::FuelLeft);
    ASSERT_GT(before, 0.0f);
    run(5.0f);
    EXPECT_EQ(key(keys::Acc), 0) << "the player's gas is not pressed";
    EXPECT_LT(keyf(keys::FuelLeft), before);

    autopilot->setEnabled(false);  // in the seat, but leaves the car alone
    const float coasting = keyf(keys::FuelLeft);
    run(3.0f);
    EXPECT_FLOAT_EQ(keyf(keys::FuelLeft), coasting);
}

}  // namespace
