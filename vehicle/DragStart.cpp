/*
 * Turns the "DragStart" key into pedals, reading it afresh each step, so the run changes phase as
 * soon as the key does.
 */
#include "vehicle/DragStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "state/Keys.h"
#include "vehicle/CarController.h"

namespace {
// "DragStart" values: 0 waiting, 1 racing, 2 the opponent has finished.
constexpr std::int32_t kRacing = 1;
constexpr std::int32_t kFinished = 2;
}  // namespace

void DragStart::start() {
    m_CarController = gameObject().getComponent<CarController>();
    if (!m_CarController) log().error("DragStart: no CarController on " + gameObject().name());
    takeSeat();
}

bool DragStart::drive(DriveInput& input) {
    switch (keys().getInt(keys::DragStart)) {
        case kRacing:
            input.accel = 1.0f;
            return true;
        case kFinished:
            // This field is the service brake; 1 is past 0.8, so the rear wheels brake too.
            input.handbrake = 1.0f;
            return true;
        default:
            // False makes the seat skip Move.
            return false;
    }
}
