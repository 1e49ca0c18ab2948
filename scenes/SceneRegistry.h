#pragma once

namespace engine {
class World;
}

// Makes every scene of the game loadable: the six numbered scenes as they exist, and the
// scenes reached only by name (the test ground).
void registerAllScenes(engine::World& world);
