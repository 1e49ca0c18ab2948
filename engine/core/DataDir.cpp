/*
 * Picks the folder for the player's data and opens the key store in it. dataDir gathers the
 * candidates from the command line, the environment and the password database; chooseDataDir then
 * ranks them using nothing but its argument, so the order can be checked without changing the
 * process's environment.
 */
#include "engine/core/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "engine/core/SqliteKeyStore.h"

namespace engine {

namespace {

constexpr const char* kAppFolder = "redline-garage";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// HOME, or the password database's entry when HOME is not set or not absolute (a relative
// one would move the saves with the working folder).
std::string homeFolder() {
    if (std::string home = environment("HOME"); std::filesystem::path(home).is_absolute())
        return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit, and 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? size : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return "";
    // pw_dir points into buffer, so the path must be copied into the returned string before buffer
    // goes away.
    return found->pw_dir ? found->pw_dir : "";
}

}  // namespace

std::filesystem::path chooseDataDir(const DataDirSources& sources) {
    if (!sources.commandLine.empty()) return sources.commandLine;
    if (!sources.dataDirVariable.empty()) return sources.dataDirVariable;
    std::filesystem::path xdg(sources.xdgDataHome);
    // An unset variable arrives as "", which is not absolute, so it falls through to the home
    // folder.
    if (xdg.is_absolute()) return xdg / kAppFolder;
    if (std::filesystem::path home(sources.home); home.is_absolute())
        return home / ".local/share" / kAppFolder;
    return {};
}

std::filesystem::path dataDir(std::string_view commandLine) {
    return chooseDataDir({std::string(commandLine), environment("REDLINE_DATA_DIR"),
                          environment("XDG_DATA_HOME"), homeFolder()});
}

std::unique_ptr<KeyStore> openKeyStore(const std::filesystem::path& dir) {
    return std::make_unique<KeyStore>(std::make_unique<SqliteKeyStore>(dir));
}

}  // namespace engine
