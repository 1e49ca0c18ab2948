#include "scenes/SceneRegistry.h"

#include "engine/core/World.h"

void registerAllScenes(engine::World& world) {
    // Each scene registers itself here as it lands: registerTestGround(world) and the
    // numbered scenes 0 to 5.
    (void)world;
}
