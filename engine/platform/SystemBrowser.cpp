/*
 * A case-sensitive prefix test gates the call to SDL, whose error text becomes the result when
 * opening fails.
 */
#include "engine/platform/SystemBrowser.h"

#include <SDL.h>

namespace engine {

namespace {

bool isWebAddress(std::string_view address) {
    for (std::string_view scheme : {"https://", "http://"})
        if (address.size() > scheme.size() && address.substr(0, scheme.size()) == scheme)
            return true;
    return false;
}

}  // namespace

std::string openInBrowser(std::string_view address) {
    if (!isWebAddress(address)) return "not a web address";
    // SDL_OpenURL needs a null-terminated string, which a string_view does not promise.
    std::string text(address);
    if (SDL_OpenURL(text.c_str()) != 0) return SDL_GetError();
    return {};
}

}  // namespace engine
