#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// What the test ground looks like: a proving ground. An asphalt pad with painted lanes, a
// start box and a skid circle, a handling loop round it with kerbs, linked to the pad, on
// grass that reaches the walls; orange cones, a concrete ramp and walls (on the layout's
// objects of those names). Roads lie a little over the grass and paint a little over the
// roads, each drawn over what it lies on.
void addTestGroundLook(engine::Scene& scene);
// A high sun in a noon sky, with soft ambient light, for a proving ground without a day-night
// cycle.
void addTestGroundSun(engine::Scene& scene);
// A camera trailing the car, for a scene that has none of its own.
engine::GameObject& addFollowCamera(engine::Scene& scene, engine::GameObject& car);
