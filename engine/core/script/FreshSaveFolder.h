#pragma once

#include <filesystem>

namespace engine {

// A new, empty folder for a saved game that lives as long as this object: a scenario writes
// keys as it likes without touching the player's own progress.
class FreshSaveFolder {
  public:
    // In the system's temporary folder. Throws std::runtime_error when it cannot be made.
    FreshSaveFolder();
    ~FreshSaveFolder();
    FreshSaveFolder(const FreshSaveFolder&) = delete;
    FreshSaveFolder& operator=(const FreshSaveFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace engine
