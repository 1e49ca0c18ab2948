/*
 * Compares the pedals the seat last applied with the stored gear, and calls the gearbox only where
 * the two disagree.
 */
#include "scenes/autopilot/GearHand.h"

#include "engine/core/KeyStore.h"
#include "state/Keys.h"
#include "vehicle/DriverSeat.h"
#include "vehicle/Gearbox.h"

void GearHand::setUp(const DriverSeat& seat, Gearbox& gearbox) {
    seat_ = &seat;
    gearbox_ = &gearbox;
}

void GearHand::fixedUpdate() {
    if (!seat_ || !gearbox_) return;
    const DriveInput& pedals = seat_->lastInput();
    const bool inReverse =
        keys().getInt(keys::Drive) == static_cast<std::int32_t>(GearPosition::Reverse);
    // Gas outranks the request to reverse: with both given, R is not selected.
    if (pedals.footbrake < 0.0f && pedals.accel <= 0.0f && !inReverse) gearbox_->Reverse();
    if (pedals.accel > 0.0f && inReverse) gearbox_->Drive();
}
