#include "engine/platform/Application.h"

#include <SDL.h>

#include <thread>

#include "engine/core/ExitSignals.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/PictureLibrary.h"
#include "engine/core/video/VideoService.h"
#include "engine/platform/FfmpegVideo.h"
#include "engine/platform/FrameTimeReadout.h"
#include "engine/platform/ImGuiUiRenderer.h"
#include "engine/platform/OgrePictureTextures.h"
#include "engine/platform/OgreRenderer.h"
#include "engine/platform/OgreVideoTextures.h"
#include "engine/platform/OpenALOutput.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/SdlWindow.h"

namespace engine {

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
    renderer_ = std::make_unique<OgreRenderer>(*window_, *presetNamed("low"), world.log());
    renderer_->setPreset(chosenPreset());
    world.addSystem(*renderer_);
    screen_ = &screenOf(world);
    screen_->setSize(window_->pixelWidth(), window_->pixelHeight());
    screen_->setDpi(window_->pixelsPerInch());
    input_ =
        std::make_unique<engine::SdlInput>(inputOf(world), *screen_, window_->sdl(), world.log());
    engine::installAudio(world);
    FfmpegVideo::install(world);
    videoTextures_ = std::make_unique<OgreVideoTextures>();
    pictures_ = std::make_unique<OgrePictureTextures>(engine::PictureLibrary::of(world),
                                                      renderer_->pictureAtlas());
    // A raw image names a camera's render texture or a video player's picture; an image
    // names one of the pictures the game put in the world's picture library.
    interface_ = std::make_unique<engine::ImGuiUiRenderer>(
        world, renderer_->fonts(), [this](const std::string& name) -> UiTexture {
            if (void* texture = renderer_->imguiTexture(name)) return texture;
            if (void* texture = videoTextures_->imguiTexture(name)) return texture;
            return pictures_->imguiTexture(name);
        });
    frameTime_ = std::make_unique<FrameTimeReadout>(renderer_->profile(), renderer_->fonts(),
                                                    options.showFrameTime);
    renderer_->setOverlayDrawer([this](int, int) {
        videoTextures_->update(engine::videoService(world_));
        interface_->draw();
        if (world_.paused()) interface_->drawNotice(kPausedNotice);
        frameTime_->draw(world_.time().unscaledDeltaTime);
    });
    clock_ = engine::FrameClock(engine::FrameClock::Clock::now());  // setting up is no game time
}

Application::~Application() {
    // The world lives on a little (its last save): it must not call the renderer any more.
    world_.removeSystem(*renderer_);
}

int Application::run() {
    long turns = 0;
    world_.scenes().switchNow();  // the first frame drawn shows the start scene
    clock_ = engine::FrameClock(engine::FrameClock::Clock::now());
    while (true) {
        // The screenshot shows the last turn's frame as it was drawn.
        bool lastTurn = options_.frames > 0 && turns + 1 >= options_.frames;
        if (lastTurn && !options_.screenshot.empty()) renderer_->keepNextFrame();
        if (!step()) break;
        if (++turns == 1) world_.log().info(engine::kRunningMessage);
        // Paused turns count too: a run that never gets the focus must still end.
        if (options_.frames > 0 && turns >= options_.frames) break;
        if (!world_.paused()) keepToFrameRate();
    }
    return finish();
}

bool Application::step() {
    if (!handleEvents()) return false;
    if (world_.paused()) {
        if (pausedPictureDue_) drawPaused();
        SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
        return true;
    }
    followWindowSize();
    input_->beginFrame();
    world_.frame(clock_.tick(engine::FrameClock::Clock::now()));
    return true;
}

bool Application::nextFrame() {
    const long before = world_.time().frameCount;
    while (world_.time().frameCount == before)
        if (!step()) return false;
    if (!announced_) world_.log().info(engine::kRunningMessage);
    announced_ = true;
    keepToFrameRate();
    return true;
}

void Application::setSpeed(double timesRealTime) {
    if (timesRealTime != 1.0)
        world_.log().info("A window keeps to real time: the speed applies to headless runs");
}

bool Application::screenshot(const std::string& file) {
    std::string problem;
    if (renderer_->saveScreenshot(file, &problem)) return true;
    world_.log().error("Could not write the screenshot " + file + " (" + problem + ")");
    return false;
}

int Application::finish() {
    if (options_.screenshot.empty()) return 0;
    return screenshot(options_.screenshot) ? 0 : 1;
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
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                pausedPictureDue_ = world_.paused();
                break;
            default:
                break;
        }
    }
    if (resumedBy(e)) return;
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
        window_->toggleFullscreen();
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F3 && !e.key.repeat) frameTime_->toggle();
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F2 && !e.key.repeat) switchPreset();
    input_->handleEvent(e);
}

// --preset first, then the player's saved choice, then what suits the graphics.
RenderPreset Application::chosenPreset() const {
    for (const std::string& name : {options_.preset, world_.keys().getString(kPresetKey)})
        if (auto preset = presetNamed(name)) return withSavedScale(*preset);
    return withSavedScale(*presetNamed(presetSuiting(renderer_->deviceName())));
}

RenderPreset Application::withSavedScale(RenderPreset preset) const {
    const engine::KeyStore& keys = world_.keys();
    if (preset.renderScale < 1.0f && keys.hasKey(kRenderScaleKey))
        preset.renderScale = keys.getFloat(kRenderScaleKey);
    return preset;
}

// The other preset, kept in the saved game for the next time the game starts.
void Application::switchPreset() {
    const std::string next = renderer_->preset().name == "low" ? "high" : "low";
    renderer_->setPreset(withSavedScale(*presetNamed(next)));
    world_.keys().setString(kPresetKey, next);
    world_.log().info("Picture quality: " + next);
}

void Application::focusLost() {
    world_.pause();
    clock_.pause(engine::FrameClock::Clock::now());
    pausedPictureDue_ = true;
}

bool Application::resumedBy(const SDL_Event& e) {
    bool press = e.type == SDL_FINGERDOWN ||
                 (e.type == SDL_MOUSEBUTTONDOWN && e.button.windowID == window_->id());
    if (!world_.paused() || !press) return false;
    world_.resume();
    clock_.resume(engine::FrameClock::Clock::now());
    pausedPictureDue_ = false;
    return true;
}

// The scene as it was when the game paused, under the notice; no game time passes.
void Application::drawPaused() {
    followWindowSize();
    renderer_->endFrame(world_);
    pausedPictureDue_ = false;
}

// Checked every frame rather than on SDL's size events, which some window systems send late or
// not at all (a screen's pixel density changing, a window resized before it was shown).
void Application::followWindowSize() {
    int width = window_->pixelWidth(), height = window_->pixelHeight();
    screen_->setSize(width, height);
    screen_->setDpi(window_->pixelsPerInch());  // the default where the display cannot tell
    // The display may not have carried out a resize yet: asked again next frame.
    if (width != renderer_->width() || height != renderer_->height()) renderer_->windowResized();
}

void Application::keepToFrameRate() {
    if (options_.uncapped) return;
    auto wait =
        clock_.waitBeforeNextFrame(world_.time().targetFrameRate, engine::FrameClock::Clock::now());
    if (wait > engine::FrameClock::Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

}  // namespace engine
