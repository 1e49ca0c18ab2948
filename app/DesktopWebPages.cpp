/*
 * Passes an address to the system browser; an empty reply means success, other text is logged as
 * the reason.
 */
#include "app/DesktopWebPages.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/SystemBrowser.h"

bool DesktopWebPages::open(std::string_view address) {
    std::string why = engine::openInBrowser(address);
    if (why.empty()) return true;
    log_.error("The browser could not open " + std::string(address) + ": " + why);
    return false;
}
