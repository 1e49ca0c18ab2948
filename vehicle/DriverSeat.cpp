/*
 * Links one driver to one seat through a pointer on each side, and passes that driver's input to
 * Move once per physics step.
 */
#include "vehicle/DriverSeat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "vehicle/CarController.h"
#include "vehicle/CarDriver.h"
#include "vehicle/CarUserControl.h"

DriverSeat::~DriverSeat() {
    setDriver(nullptr);
}

void DriverSeat::setDriver(CarDriver* driver) {
    if (driver == driver_) return;
    if (driver_) driver_->seat_ = nullptr;
    // The seat this driver held before must forget it, or two seats would ask the same driver.
    if (driver && driver->seat_) driver->seat_->driver_ = nullptr;
    driver_ = driver;
    if (driver_) driver_->seat_ = this;
}

bool DriverSeat::playerDrives() const {
    return !driver_ || dynamic_cast<const CarUserControl*>(driver_);
}

void DriverSeat::start() {
    car_ = gameObject().getComponent<CarController>();
    if (!car_) log().error("DriverSeat: no CarController on " + gameObject().name());
}

void DriverSeat::fixedUpdate() {
    // Cleared before the early returns, so a step without input reads as released pedals.
    last_ = {};
    // A driver added during this step has not started yet; it drives from the next one.
    if (!car_ || !driver_ || !driver_->isActiveAndEnabled() || !driver_->started()) return;
    DriveInput input;
    if (!driver_->drive(input)) return;
    last_ = input;
    car_->Move(input.steering, input.accel, input.footbrake, input.handbrake, input.parkingbrake);
}
