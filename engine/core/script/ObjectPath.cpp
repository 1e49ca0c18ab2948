/*
 * Turns a slash-separated path into an object of a scene, and an object back into its path.
 * objectAtPath walks down one name at a time, from the scene's top objects through the children of
 * each match. A malformed path, or the first name not found on its level, throws a
 * ScenarioFailure, the latter with a hint at what is there.
 */
#include "engine/core/script/ObjectPath.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/script/NameHints.h"
#include "engine/core/script/ScenarioFailure.h"

namespace engine {

namespace {

constexpr size_t kNamesListed = 12;

// The objects at the top of the scene, in creation order of their first component.
std::vector<GameObject*> topObjects(const Scene& scene) {
    std::vector<GameObject*> tops;
    // Tops are reached by climbing from the scene's components, so a tree in which no object has
    // one is not listed. Components sharing a top add it once.
    for (Component* c : scene.components()) {
        GameObject* o = &c->gameObject();
        while (o->parent()) o = o->parent();
        if (std::find(tops.begin(), tops.end(), o) == tops.end()) tops.push_back(o);
    }
    return tops;
}

// When several objects share a name the first in the list is taken, so a path cannot reach the
// others.
GameObject* named(const std::vector<GameObject*>& objects, std::string_view name) {
    for (GameObject* o : objects)
        if (o->name() == name) return o;
    return nullptr;
}

std::vector<std::string> namesOf(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* o : objects) names.push_back(o->name());
    return names;
}

[[noreturn]] void notFound(std::string_view part, const std::string& where,
                           const std::vector<GameObject*>& there) {
    std::string message = where + " has no object \"" + std::string(part) + "\"";
    std::vector<std::string> names = namesOf(there);
    if (auto near = nearestName(part, names))
        message += " (did you mean \"" + *near + "\"?)";
    else if (names.empty())
        message += " (it has none)";
    else
        message += " (it has " + listNames(names, kNamesListed) + ")";
    throw ScenarioFailure(message);
}

}  // namespace

GameObject& objectAtPath(const Scene& scene, std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    // Checked after the leading slash is dropped, so "/" alone fails as empty. Whatever passes
    // runs the loop at least once, which sets object or throws before the return.
    if (path.empty() || path.ends_with('/') || path.find("//") != std::string_view::npos)
        throw ScenarioFailure("\"" + std::string(path) +
                              "\" is no object path: names separated by single '/'");
    std::vector<GameObject*> level = topObjects(scene);
    std::string where = "the scene \"" + scene.name() + "\"";
    GameObject* object = nullptr;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        object = named(level, part);
        if (!object) notFound(part, where, level);
        // The level and its description move on together, so a failure names the parent that was
        // searched.
        level = object->children();
        where = pathOf(*object);
        // After "Car" in "Car/Wheel" the rest is "Wheel"; with no slash left it is empty and the
        // walk ends.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return *object;
}

std::string pathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

}  // namespace engine
