/*
 * Turns load requests into a later scene switch, so the scene that asks for a load is not
 * destroyed inside that call. A request looks up its entry and stores a pointer to it in a single
 * pending slot, with a shared progress handle if it is a background load. endOfFrame empties the
 * slot, replaces the world's scene and runs the entry's builder on the new one; switchNow takes
 * the same path early.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <climits>

#include "engine/core/World.h"

namespace engine {

void SceneLoader::registerScene(int buildIndex, std::string name, Builder builder) {
    // Copied because the name itself is moved into the entry below. Registering a name again
    // overwrites its entry in place, so a pending pointer to it stays valid.
    std::string key = name;
    byName_[key] = Entry{buildIndex, std::move(name), std::move(builder)};
}

const SceneLoader::Entry* SceneLoader::lookup(int buildIndex) const {
    // Several scenes may share kNoIndex, so without this check a search for it would return
    // whichever comes first by name.
    if (buildIndex == kNoIndex) return nullptr;
    for (const auto& [name, entry] : byName_)
        if (entry.index == buildIndex) return &entry;
    return nullptr;
}

const SceneLoader::Entry* SceneLoader::lookup(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

bool SceneLoader::hasScene(std::string_view name) const {
    return lookup(name) != nullptr;
}
bool SceneLoader::hasScene(int buildIndex) const {
    return lookup(buildIndex) != nullptr;
}

std::vector<SceneName> SceneLoader::registered() const {
    std::vector<SceneName> all;
    for (const auto& [name, entry] : byName_) all.push_back({entry.index, entry.name});
    // byName_ is in name order already; a stable sort keeps it among equal indices.
    auto unnumberedLast = [](int index) { return index == kNoIndex ? INT_MAX : index; };
    std::stable_sort(all.begin(), all.end(), [&](const SceneName& a, const SceneName& b) {
        return unnumberedLast(a.buildIndex) < unnumberedLast(b.buildIndex);
    });
    return all;
}

const SceneLoader::Entry* SceneLoader::find(int buildIndex) const {
    const Entry* e = lookup(buildIndex);
    if (!e) world_.log().error("No scene with build index " + std::to_string(buildIndex));
    return e;
}

const SceneLoader::Entry* SceneLoader::find(std::string_view name) const {
    const Entry* e = lookup(name);
    if (!e) world_.log().error("No scene named " + std::string(name));
    return e;
}

// The latest request wins: a load at once also replaces a background load still under way.
void SceneLoader::requestAtOnce(const Entry& entry) {
    pending_ = &entry;
    pendingAsync_.reset();
}

std::shared_ptr<AsyncLoad> SceneLoader::requestInBackground(const Entry* entry) {
    auto progress = std::make_shared<AsyncLoad>();
    // An unknown scene yields a handle that stays at progress 0 and not done, and an earlier
    // request stays pending.
    if (!entry) return progress;
    pending_ = entry;
    pendingAsync_ = progress;
    asyncFramesLeft_ = kBackgroundFrames;
    return progress;
}

bool SceneLoader::load(int buildIndex) {
    const Entry* e = find(buildIndex);
    if (e) requestAtOnce(*e);
    return e != nullptr;
}

bool SceneLoader::load(std::string_view name) {
    const Entry* e = find(name);
    if (e) requestAtOnce(*e);
    return e != nullptr;
}

std::shared_ptr<AsyncLoad> SceneLoader::loadAsync(int buildIndex) {
    return requestInBackground(find(buildIndex));
}

std::shared_ptr<AsyncLoad> SceneLoader::loadAsync(std::string_view name) {
    return requestInBackground(find(name));
}

void SceneLoader::reload() {
    // Looked up by name, since a scene registered with kNoIndex cannot be found by its index.
    if (const Entry* e = lookup(world_.scene().name())) {
        requestAtOnce(*e);
    } else {
        world_.log().error("Cannot reload the scene " + world_.scene().name() +
                           ": it was never registered");
    }
}

int SceneLoader::activeIndex() const {
    return world_.scene().buildIndex();
}
std::string SceneLoader::activeName() const {
    return world_.scene().name();
}

void SceneLoader::switchNow() {
    if (pending_ && !pendingAsync_) endOfFrame();
}

void SceneLoader::endOfFrame() {
    if (!pending_) return;
    if (pendingAsync_) {
        // A background load shows progress for a few frames, then completes and switches.
        if (--asyncFramesLeft_ > 0) {
            // With three background frames the first call leaves 2 and shows 1/3, the second shows
            // 2/3, and the third completes and switches.
            pendingAsync_->progress = 1.0f - float(asyncFramesLeft_) / kBackgroundFrames;
            return;
        }
        pendingAsync_->progress = 1.0f;
        pendingAsync_->isDone = true;
        pendingAsync_.reset();
    }
    const Entry* e = pending_;
    // Cleared before building, so that a load requested by the builder itself is kept for the next
    // endOfFrame.
    pending_ = nullptr;
    build(*e);
}

void SceneLoader::build(const Entry& entry) {
    // The replacement comes first because the builder fills whatever scene the world holds now.
    world_.replaceScene(std::make_unique<Scene>(world_, entry.name, entry.index));
    entry.builder(world_.scene());
}

}  // namespace engine
