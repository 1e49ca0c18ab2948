#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class World;

// The objects of one loaded scene, in creation order. Destroying the scene destroys them all.
class Scene {
  public:
    Scene(World& world, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Removes the object and its children at the end of the frame.
    void destroy(GameObject& object);

    // Active objects only, as a player could see them.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    GameObject* findIncludingInactive(std::string_view name) const;
    template <class T>
    T* findComponent() const;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    World& world() const { return world_; }

    // Components in creation order; the world walks this list for its hooks.
    const std::vector<Component*>& components() const { return components_; }
    size_t objectCount() const { return objects_.size(); }

    // True once the scene's start has enabled its components.
    bool started() const { return started_; }
    void requestStartScan() { startScanNeeded_ = true; }

  private:
    friend class GameObject;
    friend class World;
    void registerComponent(Component& c) {
        components_.push_back(&c);
        startScanNeeded_ = true;
    }
    void removeDestroyed();
    void collectSubtree(GameObject& root, std::vector<GameObject*>& out) const;

    World& world_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<GameObject*> doomed_;
    bool started_ = false;
    bool startScanNeeded_ = true;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Scene::findComponent() const {
    for (Component* c : components_)
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}
}  // namespace engine
