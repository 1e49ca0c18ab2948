#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// What the test ground looks like: a checkered lot on a plain field, orange cones, a concrete
// ramp and walls (on the layout's objects of those names), a sun with soft ambient light.
void addTestGroundLook(engine::Scene& scene);
// A camera trailing the car, for a scene that has none of its own.
engine::GameObject& addFollowCamera(engine::Scene& scene, engine::GameObject& car);
