#pragma once

#include <memory>

#include "engine/core/app/FrameClock.h"
#include "engine/core/app/LaunchOptions.h"

union SDL_Event;

namespace engine {
class ImGuiUiRenderer;
class Screen;
class SdlInput;
class World;
}  // namespace engine

namespace platform {

class OgrePictureTextures;
class OgreRenderer;
class OgreVideoTextures;
class SdlWindow;

// The windowed game around a world: the window, drawing, sound, input and the interface, and
// the loop that feeds the world real frame times. The loop ends when the window is closed,
// the asked-for number of frames is done or SIGINT/SIGTERM arrives (installExitSignals).
// Losing focus pauses the world; getting it back resumes without fast-forwarding.
class Application {
  public:
    // The world must outlive the application.
    Application(engine::World& world, const engine::LaunchOptions& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the loop; returns the process's exit status (1 if the screenshot failed).
    int run();
    // One turn of the loop without waiting for the frame rate: the window's events, then a
    // frame (none while paused). False when the game should end.
    bool step();

    OgreRenderer& renderer() { return *renderer_; }
    engine::World& world() { return world_; }
    SdlWindow& window() { return *window_; }

  private:
    // Returns false when the game should end.
    bool handleEvents();
    void handle(const SDL_Event& event);
    void focusLost();
    void focusGained();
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
    engine::FrameClock clock_;
    bool quit_ = false;
};

}  // namespace platform
