#include "scenes/GameWorld.h"

#include "engine/core/Assets.h"
#include "engine/core/DataDir.h"
#include "engine/core/audio/AudioOutput.h"
#include "engine/core/audio/SoundLibrary.h"
#include "engine/core/render/RenderSettings.h"
#include "engine/core/ui/PictureLibrary.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "scenes/SceneRegistry.h"
#include "scenes/content/GamePictures.h"
#include "scenes/content/GameSounds.h"
#include "scenes/content/GaragePictures.h"
#include "scenes/content/MenuPictures.h"
#include "services/ClipAdverts.h"
#include "services/LocalGamesService.h"

namespace {
// The game's own promotional clip, the desktop's rewarded advert.
constexpr const char* kPromoClip = "video/promo.mp4";
}  // namespace

std::unique_ptr<engine::World> makeGameWorld(const engine::LaunchOptions& options) {
    auto world =
        std::make_unique<engine::World>(engine::openKeyStore(engine::dataDir(options.dataDir)));
    // The game's log goes to stderr only; keeping its lines is for tests that read them.
    world->log().setKeepLines(false);
    engine::PhysicsWorld::install(*world);
    // The screen, the input service and the touch routing of the interface.
    engine::UiEvents::install(*world);
    engine::AudioOutput::of(*world);
    engine::renderSettings(*world);
    addGameSounds(engine::SoundLibrary::of(*world));
    addGamePictures(engine::PictureLibrary::of(*world));
    addMenuPictures(engine::PictureLibrary::of(*world));
    addGaragePictures(engine::PictureLibrary::of(*world));
    // The platform services the game asks for; the program may put desktop forms in place.
    ClipAdverts::install(*world, engine::assetPath(kPromoClip).string());
    LocalGamesService::install(*world);
    registerAllScenes(*world);
    return world;
}
