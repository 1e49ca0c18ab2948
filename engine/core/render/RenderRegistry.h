#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class RenderComponent;
class World;

// Hears from the render registry as things happen, the way a renderer keeps its own copy of
// the scene without walking it each frame.
class RenderListener {
  public:
    // Enabled: it is to be drawn from now on. Its settings may still change before the next
    // frame is drawn.
    virtual void renderEnabled(RenderComponent& component) = 0;
    virtual void renderDisabled(RenderComponent& component) = 0;
    // Going away, enabled or not: nothing of it may be kept.
    virtual void renderDestroyed(RenderComponent& component) = 0;
    // Something the renderer takes only once changed (a static renderer's colour).
    virtual void renderChanged(RenderComponent& component) = 0;
    // The registry goes with its world: the listener is no longer attached.
    virtual void registryClosed() = 0;

  protected:
    ~RenderListener() = default;
};

// The render components of a world that are enabled on active objects, and the renderer that
// listens to them. A world service, made by the first render component enabled.
class RenderRegistry {
  public:
    static RenderRegistry& of(World& world);

    RenderRegistry() = default;
    ~RenderRegistry();
    RenderRegistry(const RenderRegistry&) = delete;
    RenderRegistry& operator=(const RenderRegistry&) = delete;

    // The listener is told of every live component at once, in the order they were enabled,
    // then of each change. One listener at a time: a new one replaces the old.
    void attach(RenderListener& listener);
    void detach(const RenderListener& listener);
    std::size_t liveCount() const { return live_.size(); }

    // Called by the render components themselves.
    void enabled(RenderComponent& component);
    void disabled(RenderComponent& component);
    void destroyed(RenderComponent& component);
    void changed(RenderComponent& component);

  private:
    bool isLive(const RenderComponent& component) const;
    void removeLive(RenderComponent& component);

    std::vector<RenderComponent*> live_;
    RenderListener* listener_ = nullptr;
    unsigned long enabledCount_ = 0;
};

}  // namespace engine
