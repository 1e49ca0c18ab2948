#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class World;

// Progress of a background scene load.
struct AsyncLoad {
    bool isDone = false;
    float progress = 0.0f;
};

// A registered scene as the command line names it.
struct SceneName {
    int buildIndex;
    std::string name;
};

// Scenes registered by build index and name, built by code. A load "at once" replaces the
// scene at the end of the current frame; a background load completes a few frames later.
class SceneLoader {
  public:
    using Builder = std::function<void(Scene&)>;
    static constexpr int kBackgroundFrames = 3;
    static constexpr int kNoIndex = -1;

    explicit SceneLoader(World& world) : world_(world) {}
    World& world() const { return world_; }

    // Pass kNoIndex for a scene reached only by name.
    void registerScene(int buildIndex, std::string name, Builder builder);
    bool hasScene(std::string_view name) const;
    bool hasScene(int buildIndex) const;
    // Every registered scene: the numbered ones by build index, then the others by name.
    std::vector<SceneName> registered() const;

    bool load(int buildIndex);
    bool load(std::string_view name);
    std::shared_ptr<AsyncLoad> loadAsync(int buildIndex);
    std::shared_ptr<AsyncLoad> loadAsync(std::string_view name);
    void reload();

    int activeIndex() const;
    std::string activeName() const;

    // Called by the world once a frame, after drawing.
    void endOfFrame();
    // Switches at once to a scene asked for at once, as a game does before its first frame so
    // that the first frame drawn shows it. A background load keeps its pace.
    void switchNow();

  private:
    struct Entry {
        int index;
        std::string name;
        Builder builder;
    };
    const Entry* lookup(int buildIndex) const;
    const Entry* lookup(std::string_view name) const;
    // As lookup, and logs a scene that is not registered.
    const Entry* find(int buildIndex) const;
    const Entry* find(std::string_view name) const;
    void requestAtOnce(const Entry& entry);
    std::shared_ptr<AsyncLoad> requestInBackground(const Entry* entry);
    void build(const Entry& entry);

    World& world_;
    std::map<std::string, Entry, std::less<>> byName_;
    const Entry* pending_ = nullptr;
    std::shared_ptr<AsyncLoad> pendingAsync_;
    int asyncFramesLeft_ = 0;
};

}  // namespace engine
