/*
 * Joins a path onto the asset root; an empty REDLINE_ASSET_DIR counts as unset, and the file's
 * existence is not checked.
 */
#include "engine/core/Assets.h"

#include <cstdlib>

namespace engine {

std::filesystem::path assetPath(std::string_view relative) {
    const char* dir = std::getenv("REDLINE_ASSET_DIR");
    std::filesystem::path root = dir && *dir ? dir : REDLINE_DEFAULT_ASSET_DIR;
    return root / relative;
}

}  // namespace engine
