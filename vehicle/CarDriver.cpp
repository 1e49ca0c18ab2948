/*
 * Claims the DriverSeat on the driver's own object and empties the held seat on destruction.
 */
#include "vehicle/CarDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "vehicle/DriverSeat.h"

CarDriver::~CarDriver() {
    // seat_ is null while this driver holds no seat.
    if (seat_) seat_->setDriver(nullptr);
}

bool CarDriver::takeSeat() {
    auto* seat = gameObject().getComponent<DriverSeat>();
    if (!seat) {
        log().error("No DriverSeat on " + gameObject().name() + ": nobody drives it");
        return false;
    }
    seat->setDriver(this);
    return true;
}
