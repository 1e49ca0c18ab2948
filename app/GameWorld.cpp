/*
 * Assembles the game's world: opens the key store in the chosen data folder, attaches input,
 * screen, audio and render settings, then registers the scenes.
 */
#include "app/GameWorld.h"

#include "engine/core/DataDir.h"
#include "engine/core/Screen.h"
#include "engine/core/audio/AudioOutput.h"
#include "engine/core/input/Input.h"
#include "engine/core/render/RenderSettings.h"
#include "scenes/SceneRegistry.h"

std::unique_ptr<engine::World> makeGameWorld(const engine::LaunchOptions& options) {
    auto world =
        std::make_unique<engine::World>(engine::openKeyStore(engine::dataDir(options.dataDir)));
    // Physics: PhysicsWorld::install(*world) once the physics world exists.
    engine::Input::install(*world);
    world->addService(std::make_unique<engine::Screen>());
    engine::AudioOutput::of(*world);
    engine::renderSettings(*world);
    // Scenes are only registered here; main picks and loads one afterwards.
    registerAllScenes(*world);
    return world;
}
