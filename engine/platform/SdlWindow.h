#pragma once

#include <cstdint>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Redline Garage";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool hidden = false;  // for tests and benchmarks that only want the pictures
};

// The game's window: resizable, can go fullscreen, asks for full resolution on high-DPI screens.
// SDL's video part lives as long as the window.
class SdlWindow {
  public:
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Size in pixels, which is more than the size in screen points on a high-DPI screen.
    int pixelWidth() const;
    int pixelHeight() const;
    // Pixels per inch of the display the window is on, in its pixels (a high-DPI screen's
    // full resolution); 0 when the display does not say believably.
    float pixelsPerInch() const;
    bool fullscreen() const { return fullscreen_; }
    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!fullscreen_); }

    // The native window handle in the form OGRE's "parentWindowHandle" takes.
    std::string nativeHandle() const;
    SDL_Window* sdl() const { return window_; }
    std::uint32_t id() const;

  private:
    SDL_Window* window_ = nullptr;
    bool fullscreen_ = false;
};

}  // namespace engine
