/*
 * Sets time scale and listener volume together; run gives both the full value 1, not what they had
 * before freeze.
 */
#include "missions/MissionClock.h"

#include "engine/core/World.h"
#include "engine/core/audio/AudioOutput.h"

namespace missionclock {

void freeze(engine::World& world) {
    world.time().timeScale = 0.0f;
    engine::AudioOutput::of(world).setListenerVolume(0.0f);
}

void run(engine::World& world) {
    world.time().timeScale = 1.0f;
    engine::AudioOutput::of(world).setListenerVolume(1.0f);
}

}  // namespace missionclock
