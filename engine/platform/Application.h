#pragma once

#include <memory>

#include "engine/core/app/FrameClock.h"
#include "engine/core/app/FrameLoop.h"
#include "engine/core/app/LaunchOptions.h"
#include "engine/platform/RenderPreset.h"

union SDL_Event;

namespace engine {
class FrameTimeReadout;
class ImGuiUiRenderer;
class Screen;
class SdlInput;
class World;
}  // namespace engine

namespace engine {

class OgrePictureTextures;
class OgreRenderer;
class OgreVideoTextures;
class SdlWindow;

// The windowed game around a world: the window, drawing, sound, input and the interface, and
// the loop that feeds the world real frame times. The loop ends when the window is closed,
// the asked-for number of frames is done or SIGINT/SIGTERM arrives (installExitSignals).
// Losing focus pauses the world and shows kPausedNotice over its last picture, drawn again
// whenever the window is uncovered or resized; a click or touch in the window resumes it,
// without fast-forwarding, and presses nothing else.
// The picture quality is --preset's, else the one the player last chose with F2 (kept in the
// saved game), else the one that suits the graphics (presetSuiting); a render scale in the
// saved game (kRenderScaleKey) replaces that of a preset that draws the scene smaller.
// A scenario runs it frame by frame instead, through FrameLoop.
class Application : public engine::FrameLoop {
  public:
    static constexpr const char* kPausedNotice = "Paused: click or touch to resume";

    // The world must outlive the application.
    Application(engine::World& world, const engine::LaunchOptions& options);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the loop; returns the process's exit status (1 if the screenshot failed). Asked for a
    // number of frames, it counts every turn of the loop, also those paused without focus.
    int run();
    // One turn of the loop without waiting for the frame rate: the window's events, then a
    // frame (none while paused). False when the game should end.
    bool step();

    // The next frame as run() runs it, kept to the frame rate; while the game is paused, the
    // window's events until it resumes.
    bool nextFrame() override;
    // A window keeps to real time: logged and left as it is.
    void setSpeed(double timesRealTime) override;
    bool hasWindow() const override { return true; }
    bool screenshot(const std::string& file) override;

    OgreRenderer& renderer() { return *renderer_; }
    engine::World& world() { return world_; }
    SdlWindow& window() { return *window_; }

  private:
    // Returns false when the game should end.
    bool handleEvents();
    void handle(const SDL_Event& event);
    RenderPreset chosenPreset() const;
    RenderPreset withSavedScale(RenderPreset preset) const;
    void switchPreset();
    void focusLost();
    // True when the event was the press that resumed the game.
    bool resumedBy(const SDL_Event& event);
    void drawPaused();
    void followWindowSize();
    void keepToFrameRate();
    int finish();

    engine::World& world_;
    engine::LaunchOptions options_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<OgreRenderer> renderer_;  // goes before the window it draws into
    engine::Screen* screen_ = nullptr;        // a service of the world
    std::unique_ptr<engine::SdlInput> input_;
    std::unique_ptr<OgreVideoTextures> videoTextures_;  // goes before the renderer's OGRE root
    std::unique_ptr<OgrePictureTextures> pictures_;     // so do these
    std::unique_ptr<engine::ImGuiUiRenderer> interface_;
    std::unique_ptr<FrameTimeReadout> frameTime_;
    engine::FrameClock clock_;
    bool quit_ = false;
    bool pausedPictureDue_ = false;  // paused, and the window needs its picture again
    bool announced_ = false;         // kRunningMessage logged, by nextFrame
};

}  // namespace engine
