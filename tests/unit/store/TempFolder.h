/*
 * Gives a store test its own folder on disk, plus helpers to plant bytes there, read them back and
 * list files. Declare the TempFolder before whatever opens files in it, so that those are closed
 * before the folder is removed.
 */
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// A fresh folder for one test, removed afterwards. It lives under REDLINE_DATA_DIR_ROOT when
// the test runner sets it, else in the system's temp folder.
class TempFolder {
  public:
    TempFolder() {
        const char* root = std::getenv("REDLINE_DATA_DIR_ROOT");
        // A variable that is set but empty counts as unset.
        std::filesystem::path base =
            root && *root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
        // mkdtemp replaces the X's in place, so the pattern must be writable and afterwards holds
        // the real name.
        std::string pattern = (base / "store-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder in " + base.string());
        path_ = pattern;
    }
    ~TempFolder() {
        // With an error_code, a failed removal is not thrown out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A file that cannot be opened reads as an empty string.
inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a caller opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Files in the folder whose name starts with the prefix, sorted.
inline std::vector<std::filesystem::path> filesStartingWith(const std::filesystem::path& folder,
                                                            const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    // Directory order is unspecified; sorting lets tests compare by position.
    std::sort(found.begin(), found.end());
    return found;
}
