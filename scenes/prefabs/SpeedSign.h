#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
class TextMesh;
}  // namespace engine

// A round speed-limit sign on a post: red ring, white face, the limit in black, 2.4 m up. With
// no rotation it faces south, so a car driving north reads it. Its object is
// "SpeedLimitSign", the figure's "SpeedLimit".
engine::TextMesh& buildSpeedSign(engine::Scene& scene, engine::Vec3 at, engine::Quat rotation,
                                 const std::string& limit, engine::GameObject* parent = nullptr);

inline constexpr float kSpeedSignHeight = 2.4f;
