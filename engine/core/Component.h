#pragma once

#include "engine/core/Math.h"
#include "engine/core/Sequence.h"

namespace engine {

class GameObject;
class KeyStore;
class Log;
class Random;
class Transform;
class World;
struct Time;

// What a collision event tells the components of each object involved.
struct Collision {
    GameObject* other = nullptr;
    Vec3 point;
    Vec3 normal;            // pointing away from the other object
    Vec3 relativeVelocity;  // this object's velocity relative to the other
};

// Base of every behaviour attached to a scene object. The world calls the hooks:
// onEnable when the component becomes active, start once before its first step or frame,
// fixedUpdate every physics step, update and lateUpdate every frame.
class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    virtual void onTriggerExit(GameObject& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    KeyStore& keys() const;
    Log& log() const;
    const Time& time() const;
    Random& random() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active with all its parents.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // Timed sequences started here end with this component's object.
    SequenceId startSequence(Sequence sequence);
    void stopSequence(SequenceId id);
    void stopAllSequences();

  private:
    friend class GameObject;
    friend class Scene;
    friend class World;

    // Calls onEnable or onDisable when the component's effective state changed.
    void refreshActive();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;  // onEnable has run and onDisable not since
    bool started_ = false;
};

}  // namespace engine
