#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Time.h"

namespace engine {

// An engine part that takes its turn in the game loop (input, physics, drawing, sound).
class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    virtual void beginFrame(World&) {}
    // After every component's physics-step work: advance the simulation, deliver events.
    virtual void physicsStep(World&, float /*dt*/) {}
    // After the frame updates and the timed sequences: draw, play.
    virtual void endFrame(World&) {}
    // Before the current scene's objects are destroyed.
    virtual void sceneUnloading(World&) {}
    // The game lost focus or was paused (true), or goes on again (false).
    virtual void pausedChanged(World&, bool /*paused*/) {}
};

// The game loop and the engine's services. One world runs at a time.
class World {
  public:
    static constexpr int kMaxStepsPerFrame = 8;

    explicit World(std::unique_ptr<KeyStore> keys = std::make_unique<KeyStore>());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // One frame of the loop, given the real time since the last frame.
    void frame(float realDelta);
    // Runs frames of a fixed real length, as tests and headless runs do.
    void runFrames(int count, float realDelta = Time::kFixedStep);
    void runSeconds(float seconds, float realDelta = Time::kFixedStep);

    Scene& scene() { return *scene_; }
    SceneLoader& scenes() { return loader_; }
    KeyStore& keys() { return *keys_; }
    Log& log() { return log_; }
    Time& time() { return time_; }
    Random& random() { return random_; }
    SequenceRunner& sequences() { return sequences_; }

    void addSystem(WorldSystem& system) { systems_.push_back(&system); }
    void removeSystem(WorldSystem& system);

    // Engine services by type (physics, input, audio, renderer). Owned by the world. A
    // service that is also a system takes its turn in the loop from then on.
    template <class T>
    T& addService(std::unique_ptr<T> service);
    template <class T>
    T* findService() const;
    template <class T>
    T& service() const;

    // Losing focus or pausing saves the key store and holds the sound; the next frame drops
    // the missed time.
    void pause();
    void resume();
    bool paused() const { return paused_; }

    // Used by the scene loader.
    void replaceScene(std::unique_ptr<Scene> next);

  private:
    template <class F>
    void forEachSystem(F&& call);
    template <class F>
    void forEachLiveComponent(F&& call);
    void startPending();
    void fixedStep();
    void updatePass();
    void endOfFrame();

    Log log_;  // declared first: it outlives the key store, whose last save may still log
    std::unique_ptr<KeyStore> keys_;
    Time time_;
    Random random_;
    SequenceRunner sequences_;
    std::unique_ptr<Scene> scene_;
    SceneLoader loader_;
    std::vector<WorldSystem*> systems_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::type_index> serviceOrder_;
    double accumulator_ = 0.0;
    bool paused_ = false;
};

template <class T>
T& World::addService(std::unique_ptr<T> service) {
    T& ref = *service;
    const std::type_index type(typeid(T));
    auto& slot = services_[type];
    if (slot) {
        // A replaced service leaves the loop with its place.
        if constexpr (std::is_base_of_v<WorldSystem, T>) removeSystem(*static_cast<T*>(slot.get()));
    } else {
        serviceOrder_.push_back(type);
    }
    slot = std::shared_ptr<T>(std::move(service));
    if constexpr (std::is_base_of_v<WorldSystem, T>) addSystem(ref);
    return ref;
}

template <class T>
T* World::findService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
}

template <class T>
T& World::service() const {
    T* s = findService<T>();
    if (!s) std::terminate();  // a missing service is a set-up fault, never a game state
    return *s;
}

}  // namespace engine
