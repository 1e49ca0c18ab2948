#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Spins and moves its object at constant rates, such as a turntable or a rotating sign.
class Turn_Move : public engine::Component {
  public:
    // Degrees per second about each axis. Scene.
    std::int32_t TurnX = 0;
    std::int32_t TurnY = 0;
    std::int32_t TurnZ = 0;
    // Units per second along each axis. Scene.
    std::int32_t MoveX = 0;
    std::int32_t MoveY = 0;
    std::int32_t MoveZ = 0;
    // True: the world's axes; false: the object's own. Scene.
    bool World = false;

    void update() override;
};
