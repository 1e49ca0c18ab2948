#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// A checkpoint of the race track, a trigger across the asphalt. The player's car passing the
// checkpoints in their order counts a lap at the last one; passing one out of order, or the
// same one again, counts nothing until the missing one is passed. Other cars pass unseen.
class RaceCheckPoint : public engine::Component {
  public:
    // ---- Set in the scene ----
    std::int32_t checkpointNumber = 1;  // place in the driving order, from 1
    std::int32_t totalCheckPoins = 1;   // checkpoints of the track; the last completes a lap

    void onTriggerEnter(engine::GameObject& other) override;
};
