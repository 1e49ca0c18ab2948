#include "engine/platform/Application.h"

#include <SDL.h>

#include <thread>

#include "engine/core/ExitSignals.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/StandardPictures.h"
#include "engine/core/video/VideoService.h"
#include "engine/platform/FfmpegVideo.h"
#include "engine/platform/ImGuiUiRenderer.h"
#include "engine/platform/OgrePictureTextures.h"
#include "engine/platform/OgreRenderer.h"
#include "engine/platform/OgreVideoTextures.h"
#include "engine/platform/OpenALOutput.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/SdlWindow.h"

namespace platform {

namespace {
// While paused, the loop only waits for the window's events, this long at a time.
constexpr int kPausedWaitMs = 100;

engine::Screen& screenOf(engine::World& world) {
    if (auto* screen = world.findService<engine::Screen>()) return *screen;
    return world.addService(std::make_unique<engine::Screen>());
}

engine::Input& inputOf(engine::World& world) {
    if (auto* input = world.findService<engine::Input>()) return *input;
    return engine::Input::install(world);
}
}  // namespace

Application::Application(engine::World& world, const engine::LaunchOptions& options)
    : world_(world),
      options_(options),
      window_(std::make_unique<SdlWindow>(
          WindowOptions{"Redline Garage", options.width, options.height, options.fullscreen})),
      clock_(engine::FrameClock::Clock::now()) {
    auto preset = presetNamed(options.preset);
    renderer_ = std::make_unique<OgreRenderer>(*window_, preset ? *preset : *presetNamed("low"),
                                               world.log());
    world.addSystem(*renderer_);
    screen_ = &screenOf(world);
    screen_->setSize(window_->pixelWidth(), window_->pixelHeight());
    input_ =
        std::make_unique<engine::SdlInput>(inputOf(world), *screen_, window_->sdl(), world.log());
    engine::installAudio(world);
    FfmpegVideo::install(world);
    videoTextures_ = std::make_unique<OgreVideoTextures>();
    pictures_ = std::make_unique<OgrePictureTextures>(engine::standardPictures());
    // A raw image names a camera's render texture or a video player's picture; an image
    // names one of the stock pictures.
    interface_ = std::make_unique<engine::ImGuiUiRenderer>(
        world, renderer_->fonts(), [this](const std::string& name) -> ImTextureID {
            if (void* texture = renderer_->imguiTexture(name)) return texture;
            if (void* texture = videoTextures_->imguiTexture(name)) return texture;
            return pictures_->imguiTexture(name);
        });
    renderer_->setOverlayDrawer([this](int, int) {
        videoTextures_->update(engine::videoService(world_));
        interface_->draw();
    });
}

Application::~Application() {
    // The world lives on a little (its last save): it must not call the renderer any more.
    world_.removeSystem(*renderer_);
}

int Application::run() {
    long frames = 0;
    clock_ = engine::FrameClock(engine::FrameClock::Clock::now());
    while (step()) {
        if (world_.paused()) continue;
        if (options_.frames > 0 && ++frames >= options_.frames) break;
        keepToFrameRate();
    }
    return finish();
}

bool Application::step() {
    if (!handleEvents()) return false;
    if (world_.paused()) {
        SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
        return true;
    }
    followWindowSize();
    input_->beginFrame();
    world_.frame(clock_.tick(engine::FrameClock::Clock::now()));
    return true;
}

int Application::finish() {
    if (options_.screenshot.empty()) return 0;
    if (renderer_->saveScreenshot(options_.screenshot)) return 0;
    world_.log().error("Could not write the screenshot " + options_.screenshot);
    return 1;
}

bool Application::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    return !quit_ && !engine::exitRequested();
}

void Application::handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        quit_ = true;
        return;
    }
    if (e.type == SDL_WINDOWEVENT && e.window.windowID == window_->id()) {
        switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focusLost();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                focusGained();
                break;
            default:
                break;
        }
    }
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
        window_->toggleFullscreen();
    input_->handleEvent(e);
}

void Application::focusLost() {
    world_.pause();
    clock_.pause(engine::FrameClock::Clock::now());
}

void Application::focusGained() {
    world_.resume();
    clock_.resume(engine::FrameClock::Clock::now());
}

// Checked every frame rather than on SDL's size events, which some window systems send late or
// not at all (a screen's pixel density changing, a window resized before it was shown).
void Application::followWindowSize() {
    int width = window_->pixelWidth(), height = window_->pixelHeight();
    screen_->setSize(width, height);
    // The display may not have carried out a resize yet: asked again next frame.
    if (width != renderer_->width() || height != renderer_->height()) renderer_->windowResized();
}

void Application::keepToFrameRate() {
    auto wait =
        clock_.waitBeforeNextFrame(world_.time().targetFrameRate, engine::FrameClock::Clock::now());
    if (wait > engine::FrameClock::Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

}  // namespace platform
