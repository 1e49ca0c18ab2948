/*
 * Owns one SDL window together with a hold on SDL's video subsystem. The constructor starts video
 * before it creates the window, and the destructor undoes the two in reverse order. A failure to
 * start either one, or to find a native handle, is thrown as a runtime_error with the reason.
 */
#include "engine/platform/SdlWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <stdexcept>

namespace platform {

SdlWindow::SdlWindow(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("Cannot start the display: ") + SDL_GetError());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) {
        // The message is copied first because shutting down video may change SDL's error text. The
        // shutdown belongs here because a constructor that throws never gets its destructor run.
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

}  // namespace platform
