#pragma once

#include <string>

namespace engine {
class World;
}

// Makes every scene of the game loadable: the six numbered scenes as they exist, and the
// scenes reached only by name (the test ground).
void registerAllScenes(engine::World& world);

// The scenes --scene can start, by build index and name, for the command's help.
std::string sceneHelp();
