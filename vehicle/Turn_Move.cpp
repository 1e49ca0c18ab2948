/*
 * Turns and then moves the object every frame by whole-number rates per second, scaled by frame
 * time.
 */
#include "vehicle/Turn_Move.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

engine::Vec3 rates(std::int32_t x, std::int32_t y, std::int32_t z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

}  // namespace

void Turn_Move::update() {
    const float dt = time().deltaTime;
    engine::Transform& t = transform();
    const engine::Quat turn = engine::Quat::euler(rates(TurnX, TurnY, TurnZ) * dt);
    // Multiplying on the left turns about world axes, on the right about the object's own. Local
    // movement below follows the new heading.
    if (World)
        t.setRotation(turn * t.rotation());
    else
        t.setLocalRotation(t.localRotation() * turn);

    const engine::Vec3 move = rates(MoveX, MoveY, MoveZ) * dt;
    t.translate(World ? move : t.transformDirection(move));
}
