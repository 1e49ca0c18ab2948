#include "vehicle/PlayerCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "state/Keys.h"
#include "vehicle/CarController.h"
#include "vehicle/DriveStep.h"

namespace {
// "CarSpeed" is published only above this speed (m/s), "Revs" only from this value up.
constexpr float kPublishedSpeedMin = 0.28f;
constexpr float kPublishedRevsMin = 0.1f;
}  // namespace

void PlayerCar::start() {
    car_ = gameObject().getComponent<CarController>();
    if (!car_) {
        log().error("PlayerCar: no CarController on " + gameObject().name());
        return;
    }
    // Too late to change the base values the drive model captured when it started.
    if (car_->started())
        log().error("PlayerCar: added after the drive model of " + gameObject().name() +
                    " started; it drives on its scene values");
    else
        CarPower();
    car_->onMoved.push_back([this](const DriveStep& step) { publish(step); });
}

void PlayerCar::CarPower() {
    const std::int32_t n = car_->CurrentCar;
    car_->m_FullTorqueOverAllWheels = keys().getFloat(keys::carHP(n));
    car_->m_Downforce = keys().getFloat(keys::carDownF(n));
    car_->m_Topspeed = keys().getFloat(keys::carTop(n));
    keys().setInt(keys::NoOfGears, car_->NoOfGears);
}

void PlayerCar::fixedUpdate() {
    if (!car_) return;
    car_->setSportMode(keys().getInt(keys::Sport) == 1);
    car_->selectReverse(keys().getInt(keys::Drive) == 0);
    serveFreeRev();
}

// Each request plays exactly one rev.
void PlayerCar::serveFreeRev() {
    if (keys().getInt(keys::NeutralRev) != 1) return;
    car_->freeRev();
    keys().setInt(keys::NeutralRev, 0);
}

// Below these thresholds the keys keep their last values; "Gear" follows every downshift,
// down to first gear, and every gear above first.
void PlayerCar::publish(const DriveStep& step) {
    if (step.speed > kPublishedSpeedMin) keys().setFloat(keys::CarSpeed, step.speed);
    if (step.revs >= kPublishedRevsMin) keys().setFloat(keys::Revs, step.revs);
    if (step.downshifted || step.gear >= 1) keys().setInt(keys::Gear, step.gear);
}
