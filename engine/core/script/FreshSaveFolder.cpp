/*
 * Makes a uniquely named folder under the system's temporary one, and deletes it with everything
 * inside when the object goes.
 */
#include "engine/core/script/FreshSaveFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {

FreshSaveFolder::FreshSaveFolder() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "redline-scenario-XXXXXX").string();
    // mkdtemp writes the real name over the six X's in place, so pattern is the finished path
    // afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for a fresh save in " + base.string());
    path_ = pattern;
}

FreshSaveFolder::~FreshSaveFolder() {
    std::error_code ignored;  // a folder left behind in the temporary folder harms nothing
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
