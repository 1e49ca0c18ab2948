/*
 * Returns the build's REDLINE_VERSION text, keeping the macro out of callers.
 */
#include "engine/core/app/BuildInfo.h"

namespace engine {

std::string_view applicationVersion() {
    return REDLINE_VERSION;
}

}  // namespace engine
