#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class PhysicsWorld;
}  // namespace engine

// Keeps a chase view's camera on the car's side of walls. The boom sits between the chase rig
// and its camera; each frame, after the rig has moved, it shortens the line from a point above
// the car to the camera so that no scenery lies on it (a car backed against a wall after a
// crash is seen from in front of the wall, not through it). Cars, its own among them, are
// looked through: pulled in front of a rival close behind, the camera would sit inside its own
// car. It pulls in at once and lets out again at kLetOutSpeed, so a post passing between the
// two does not make the view jump back and forth.
class CameraBoom : public engine::Component {
  public:
    static constexpr float kLetOutSpeed = 4.0f;  // m/s the camera goes back out to its place

    // ---- Set in the scene ----
    engine::GameObject* car = nullptr;  // the car the view follows
    engine::GameObject* eye = nullptr;  // the camera, a child of this boom
    float pivotHeight = 1.0f;           // m above the car's origin, where the line starts
    float clearance = 0.4f;             // m kept between the camera and what the line hits

    // The share of the line from the pivot to the camera's place that the camera now uses:
    // 1 with nothing between, less while a wall is in the way.
    float reach() const { return reach_; }

    void start() override;
    void lateUpdate() override;

  private:
    // The share of the line of this length that is clear of scenery.
    float clearShare(engine::Vec3 pivot, engine::Vec3 line, float length) const;

    engine::PhysicsWorld* physics_ = nullptr;
    float reach_ = 1.0f;
};
