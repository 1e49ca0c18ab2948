#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class PhysicsWorld;
class RigidBody;
class WheelCollider;
}  // namespace engine

// Tunes the car's wheels every frame: suspension and tyre forces act a little below the
// height of the centre of mass, which keeps the body from rolling much in corners, and each
// wheel's travel is sized so that its spring carries the car exactly at the rest position.
class RealisticSuspension : public engine::Component {
  public:
    float forceShift = 0.03f;  // how far below the centre-of-mass height the forces act
    bool setSuspensionDistance = true;

    void start() override;
    void update() override;

  private:
    void tune(engine::WheelCollider& wheel, const engine::RigidBody& body, float gravity) const;
    // The wheels of the car object and its active children, looked up every frame.
    void collectWheels(const engine::GameObject& object);

    engine::RigidBody* body_ = nullptr;
    engine::PhysicsWorld* physics_ = nullptr;
    std::vector<engine::WheelCollider*> wheels_;
};
