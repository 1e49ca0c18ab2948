#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/KeyStore.h"

namespace engine {

// Where the player's data folder may be given, most important first; empty when not given.
struct DataDirSources {
    std::string commandLine;      // --data-dir DIR
    std::string dataDirVariable;  // REDLINE_DATA_DIR
    std::string xdgDataHome;      // XDG_DATA_HOME
    std::string home;             // the user's home folder
};

// The first folder given: --data-dir, REDLINE_DATA_DIR, $XDG_DATA_HOME/redline-garage (only an
// absolute XDG_DATA_HOME counts), ~/.local/share/redline-garage (only an absolute home counts).
// Empty if none is known.
std::filesystem::path chooseDataDir(const DataDirSources& sources);

// The data folder for the --data-dir value (empty when not given) and this process's environment.
std::filesystem::path dataDir(std::string_view commandLine);

// The key store saved in the given folder, which is created if missing. Problems found on the
// way (a folder that cannot be made, a save that cannot be read) wait for the world's log.
std::unique_ptr<KeyStore> openKeyStore(const std::filesystem::path& dir);

}  // namespace engine
