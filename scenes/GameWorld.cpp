/*
 * Assembles a world in a set order: the key store is opened from the data folder first, because
 * the world is constructed on it, then the services go in and the scenes are registered last. The
 * caller owns the result.
 */
#include "scenes/GameWorld.h"

#include "engine/core/DataDir.h"
#include "engine/core/audio/AudioOutput.h"
#include "engine/core/render/RenderSettings.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "scenes/SceneRegistry.h"

std::unique_ptr<engine::World> makeGameWorld(const engine::LaunchOptions& options) {
    auto world =
        std::make_unique<engine::World>(engine::openKeyStore(engine::dataDir(options.dataDir)));
    engine::PhysicsWorld::install(*world);
    // The screen, the input service and the touch routing of the interface.
    engine::UiEvents::install(*world);
    engine::AudioOutput::of(*world);
    engine::renderSettings(*world);
    registerAllScenes(*world);
    return world;
}
