/*
 * Implements the scene-graph node: its parent and child links, the active state that flows down
 * them, and the passing of physics events to components. An object is active only when its own
 * flag and those of its ancestors are set, so setActive and setParent both end by walking the
 * subtree to bring components in line. Siblings keep an order that both child lookup and
 * setAsLastSibling work with.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Components go in reverse order of creation, so later ones may still use earlier ones.
    while (!components_.empty()) components_.pop_back();
}

World& GameObject::world() const {
    return scene_.world();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    refreshSubtree();
    scene_.requestStartScan();
}

// Components are refreshed before sequences are stopped, and an object before its children.
// Children are visited even when this object's own state did not change, because theirs depends on
// the whole chain above.
void GameObject::refreshSubtree() {
    for (auto& c : components_) c->refreshActive();
    if (!activeInHierarchy()) world().sequences().stopAllOn(*this);
    for (GameObject* child : children_) child->refreshSubtree();
}

bool GameObject::isAncestorOf(const GameObject& other) const {
    for (const GameObject* o = &other; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // A loop of parents would make every walk up or down the tree endless.
    if (parent && isAncestorOf(*parent)) {
        world().log().error("Object " + name_ + " cannot be put under " + parent->name_ +
                            ": it would become its own ancestor");
        return;
    }
    // The pose is read while the old parent is still linked, so it can be written back under the
    // new one.
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    // Must run before parent_ is overwritten, or the old parent would keep a stale link to this
    // object.
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
    }
    refreshSubtree();
}

void GameObject::setAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.push_back(this);
}

// Takes one name per pass: "arm/hand" looks up "arm" among the children, then "hand" among the
// children of that one. Among siblings of the same name the first wins. A missing name ends the
// walk with null, and so does an empty path, which never leaves this object.
GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* child : node->children_) {
            if (child->name_ == part) {
                next = child;
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node == this ? nullptr : node);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // The reference stays good after the move, since only the pointer changes hands.
    Component& ref = *component;
    components_.push_back(std::move(component));
    scene_.registerComponent(ref);
    ref.refreshActive();
}

void GameObject::sendTriggerEnter(GameObject& other) {
    // Goes by index and rereads the size, because a handler that adds a component can reallocate
    // the vector; the newcomer is then visited too.
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->live_) components_[i]->onTriggerEnter(other);
}

void GameObject::sendTriggerExit(GameObject& other) {
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->live_) components_[i]->onTriggerExit(other);
}

void GameObject::sendCollisionEnter(const Collision& collision) {
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->live_) components_[i]->onCollisionEnter(collision);
}

}  // namespace engine
