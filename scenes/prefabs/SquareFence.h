#pragma once

#include <functional>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// A post-and-rail fence round a square, standing on the ground it is given, with the solid
// wall a car meets right behind its rails: where a level's land ends, the player sees why.
struct SquareFenceSetup {
    float half = 0.0f;                                // m from the centre to the fence, X and Z
    std::function<float(float x, float z)> groundAt;  // the ground's height under a point
};

engine::GameObject& buildSquareFence(engine::Scene& scene, const SquareFenceSetup& setup);
