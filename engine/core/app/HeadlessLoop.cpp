/*
 * Feeds the world equal frames without waiting between them, checking for an exit request before
 * each; negative counts never run out.
 */
#include "engine/core/app/HeadlessLoop.h"

#include "engine/core/ExitSignals.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

int runHeadless(World& world, int frames) {
    for (int done = 0; (frames < 0 || done < frames) && !exitRequested(); ++done)
        world.frame(Time::kFixedStep);
    return 0;
}

}  // namespace engine
