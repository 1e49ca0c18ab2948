#include "engine/platform/SdlWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace engine {

namespace {
// OGRE draws through GLX, so only an X display will do. Left to itself, SDL would fall back to
// its offscreen driver when there is none, and OGRE would fail later and less clearly.
constexpr const char* kX11 = "x11";

std::string displayVariable() {
    const char* display = std::getenv("DISPLAY");
    if (!display) return "DISPLAY is not set";
    return *display ? std::string("DISPLAY is \"") + display + "\"" : "DISPLAY is empty";
}
}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kX11, SDL_HINT_DEFAULT);  // SDL_VIDEODRIVER wins
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("no X display could be reached (" + displayVariable() +
                                 "; SDL says: " + SDL_GetError() + ")");
    if (std::string driver = SDL_GetCurrentVideoDriver(); driver != kX11) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("SDL's \"" + driver +
                                 "\" video driver shows no window; the game needs an X display");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open the window: " + why);
    }
    if (options.fullscreen) setFullscreen(true);
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return w;
}

int SdlWindow::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return h;
}

float SdlWindow::pixelsPerInch() const {
    // A display that reports a density outside this range has its size in millimetres wrong.
    constexpr float kLeast = 50.0f, kMost = 1000.0f;
    float diagonal = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &diagonal, nullptr, nullptr) != 0)
        return 0.0f;
    int points = 0, unused = 0;
    SDL_GetWindowSize(window_, &points, &unused);
    // SDL gives the density in screen points; the window may have more pixels than points.
    float dpi = points > 0 ? diagonal * static_cast<float>(pixelWidth()) / points : diagonal;
    return dpi >= kLeast && dpi <= kMost ? dpi : 0.0f;
}

// fullscreen_ changes only when SDL accepts the switch, so toggleFullscreen works from the real
// state after a failure.
void SdlWindow::setFullscreen(bool on) {
    // Desktop fullscreen keeps the screen's mode: no mode switch, no lost window contents.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = on;
}

std::uint32_t SdlWindow::id() const {
    return SDL_GetWindowID(window_);
}

std::string SdlWindow::nativeHandle() const {
    SDL_SysWMinfo info;
    // SDL reads this version to learn the struct's layout, so it must be filled in before the
    // call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info))
        throw std::runtime_error(std::string("No native window: ") + SDL_GetError());
    switch (info.subsystem) {
#if defined(SDL_VIDEO_DRIVER_X11)
        case SDL_SYSWM_X11:
            return std::to_string(static_cast<unsigned long>(info.info.x11.window));
#endif
        default:
            throw std::runtime_error("This display system is not supported (X11 is)");
    }
}

}  // namespace engine
