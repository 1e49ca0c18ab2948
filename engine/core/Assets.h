#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Where a file the game ships with lives (the intro clip): under $REDLINE_ASSET_DIR when it is
// set, otherwise under the assets folder of the source tree the game was built from.
std::filesystem::path assetPath(std::string_view relative);

}  // namespace engine
