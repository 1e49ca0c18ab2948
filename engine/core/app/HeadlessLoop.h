#pragma once

namespace engine {

class World;

// The game without a window: frames of a fixed 0.02 s, as fast as they run, until the given
// number of frames is done (LaunchOptions::kUntilClosed: until SIGINT or SIGTERM).
// Returns the process's exit status.
int runHeadless(World& world, int frames);

}  // namespace engine
