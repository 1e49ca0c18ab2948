/*
 * Owns a scene's objects and keeps a flat list of plain pointers to their components. Lookups walk
 * the objects in creation order and give the first match. Destruction has two steps: destroy only
 * marks an object, and removeDestroyed later takes out the marked objects with everything below
 * them.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Scene::Scene(World& world, std::string name, int buildIndex)
    : world_(world), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // These pointers do not own anything; they go first so none is left dangling while the objects
    // are destroyed.
    components_.clear();
    // Later objects may hold links into earlier ones: destroy in reverse creation order.
    while (!objects_.empty()) objects_.pop_back();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    // Objects are held by pointer, so references handed out stay valid when the vector grows.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& obj = *objects_.back();
    if (parent) obj.setParent(parent, false);
    return obj;
}

// Marking twice has no further effect, and the object can still be found until it is removed.
void Scene::destroy(GameObject& object) {
    if (std::find(doomed_.begin(), doomed_.end(), &object) == doomed_.end())
        doomed_.push_back(&object);
}

GameObject* Scene::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Scene::findIncludingInactive(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name() == name) return o.get();
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->tag() == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_)
        if (o->tag() == tag && o->activeInHierarchy()) found.push_back(o.get());
    return found;
}

void Scene::collectSubtree(GameObject& root, std::vector<GameObject*>& out) const {
    // An object marked itself and also reached through a marked parent is listed once.
    if (std::find(out.begin(), out.end(), &root) != out.end()) return;
    out.push_back(&root);
    for (GameObject* child : root.children()) collectSubtree(*child, out);
}

void Scene::removeDestroyed() {
    if (doomed_.empty()) return;
    std::vector<GameObject*> gone;
    for (GameObject* o : doomed_) collectSubtree(*o, gone);
    doomed_.clear();
    for (GameObject* o : gone) {
        o->setActive(false);
        // Has to happen while the components exist, because stopAllOn reads each sequence's owner
        // to find its object.
        world_.sequences().stopAllOn(*o);
    }
    for (GameObject* o : gone) {
        // Only a parent that stays needs its child list corrected.
        if (o->parent() && std::find(gone.begin(), gone.end(), o->parent()) == gone.end())
            std::erase(o->parent()->children_, o);
        // Reads through each component pointer, so it must run before the objects are erased
        // below.
        std::erase_if(components_, [&](Component* c) { return &c->gameObject() == o; });
    }
    // Children first, so no object outlives the links its components hold to its parent.
    for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
        GameObject* o = *it;
        std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
    }
}

}  // namespace engine
