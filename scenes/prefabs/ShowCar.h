#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// A catalogue car as the show room displays it: its model in the paint bought for it, its
// plates, the show-room animation (lamps blinking, front wheels and steering wheel swinging),
// and below it, mirrored, its reflection in the polished floor, painted and blinking with it.
// The root "ShowCar" + n stands where the car touches the ground; "Model" and "Reflection"
// are its children.
engine::GameObject& buildShowCar(engine::Scene& scene, int carIndex);
