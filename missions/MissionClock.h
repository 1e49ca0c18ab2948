#pragma once

namespace engine {
class World;
}

// How a mission freezes the level when its result opens, and how a level starting thaws it:
// the time scale and the global sound volume go together.
namespace missionclock {
void freeze(engine::World& world);
void run(engine::World& world);
}  // namespace missionclock
