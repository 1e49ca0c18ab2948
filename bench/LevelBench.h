#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/core/app/LaunchOptions.h"
#include "engine/core/app/StartScene.h"
#include "scenes/GameWorld.h"

// A game world in one of the levels, as the game starts it, with a saved game of its own that
// goes with it: a player who has read the first stage's tutorial, so the level itself runs.
class LevelBench {
  public:
    explicit LevelBench(engine::LaunchOptions options) : options_(std::move(options)) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "redline-bench-XXXXXX").string();
        options_.dataDir = mkdtemp(pattern.data()) ? pattern : std::string();
        world_ = makeGameWorld(options_);
        world_->log().setEcho(false);
        world_->keys().setInt("StageFirst", 1);
        loaded_ = engine::loadStartScene(world_->scenes(), options_.scene);
    }
    ~LevelBench() {
        world_.reset();
        std::filesystem::remove_all(options_.dataDir);
    }
    LevelBench(const LevelBench&) = delete;
    LevelBench& operator=(const LevelBench&) = delete;

    bool loaded() const { return loaded_; }
    engine::World& world() { return *world_; }
    const engine::LaunchOptions& options() const { return options_; }

  private:
    engine::LaunchOptions options_;
    std::unique_ptr<engine::World> world_;
    bool loaded_ = false;
};
