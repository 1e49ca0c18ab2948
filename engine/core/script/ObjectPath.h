#pragma once

#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;

// Objects as a scenario names them: the names from an object at the top of the scene down to
// it, separated by '/' ("DrivingControls/GasPedal").

// The object at the path, shown or hidden. Throws ScenarioFailure saying where the path goes
// astray and what is there instead, with the likely name for a slip of the keyboard.
GameObject& objectAtPath(const Scene& scene, std::string_view path);
std::string pathOf(const GameObject& object);

}  // namespace engine
