#include "vehicle/AirSuspension.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "state/Keys.h"
#include "vehicle/RideHeight.h"

void AirSuspension::start() {
    if (!tr) log().error("AirSuspension: no body to move on " + gameObject().name());
}

void AirSuspension::update() {
    if (!tr) return;
    // The height before this frame's move decides; the body may overshoot an end by one step.
    const float h = tr->transform().localPosition().y;
    const auto direction = keys().getInt(keys::RideH);
    if (direction == RideHeight::kRaise && h < kFullHeight) ps += kStepPerFrame;
    if (h > 0.0f && direction == RideHeight::kLower) ps -= kStepPerFrame;
    keys().setInt(keys::AirDone, h >= kFullHeight || h <= 0.0f ? 1 : 0);
    tr->transform().setLocalPosition({0.0f, ps, 0.0f});
}
