/*
 * Drives the game loop and the order in which the world is torn down. A frame clamps the real
 * time, starts new components, runs the fixed steps that the accumulated scaled time allows, then
 * does the updates, the timed sequences and the systems' last turn before clean-up, saving and
 * scene loading. Components and systems are walked by index because both lists may grow during a
 * call. While paused, a frame returns at once and leaves time and the accumulator untouched.
 */
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

namespace {
// Repeated additions can end just under a whole step; this slack lets that step run now rather
// than a frame later.
constexpr double kStepEpsilon = 1e-7;
constexpr float kSmoothing = 0.2f;  // weight of the newest frame in the smoothed frame time
}  // namespace

World::World(std::unique_ptr<KeyStore> keys)
    : keys_(std::move(keys)),
      scene_(std::make_unique<Scene>(*this, "empty", SceneLoader::kNoIndex)),
      loader_(*this) {
    keys_->attachLog(log_);
}

World::~World() {
    sequences_.clear();
    forEachSystem([&](WorldSystem& s) { s.sceneUnloading(*this); });
    scene_.reset();
    // Flushed after the scene is gone, so that keys changed during its destruction are saved too.
    keys_->flush();
    // Services go in reverse order of registration: later ones may use earlier ones.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
}

// By index: a system may add another from inside its turn; the newcomer joins at once.
template <class F>
void World::forEachSystem(F&& call) {
    for (size_t i = 0; i < systems_.size(); ++i) call(*systems_[i]);
}

// By index, like the systems: a component made during the walk joins it. One that became
// active since the last start scan gets its scene-start call first.
template <class F>
void World::forEachLiveComponent(F&& call) {
    const auto& comps = scene_->components_;
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i];
        if (!c->live_) continue;
        if (!c->started_) {
            // Set before the call, so a nested walk cannot start the component twice.
            c->started_ = true;
            c->start();
        }
        call(*c);
    }
}

void World::removeSystem(WorldSystem& system) {
    std::erase(systems_, &system);
}

void World::frame(float realDelta) {
    if (paused_) return;
    float real = std::clamp(realDelta, 0.0f, Time::kMaxFrameTime);
    float scaled = real * time_.timeScale;
    ++time_.frameCount;  // the first frame is frame 1
    time_.unscaledDeltaTime = real;
    time_.unscaledTime += real;

    forEachSystem([&](WorldSystem& s) { s.beginFrame(*this); });
    startPending();

    accumulator_ += scaled;
    int steps = 0;
    while (accumulator_ + kStepEpsilon >= time_.fixedDeltaTime && steps < kMaxStepsPerFrame) {
        accumulator_ -= time_.fixedDeltaTime;
        fixedStep();
        ++steps;
    }
    // At double speed a 0.1 s frame holds ten 0.02 s steps: eight run, and the 0.04 s left is cut
    // to 0.02 s, so at most one step is carried over.
    if (steps == kMaxStepsPerFrame)
        accumulator_ = std::min<double>(accumulator_, time_.fixedDeltaTime);

    time_.deltaTime = scaled;
    time_.time += scaled;
    time_.smoothDeltaTime += (scaled - time_.smoothDeltaTime) * kSmoothing;
    updatePass();
    sequences_.resume(time_.frameCount, scaled, real);
    forEachSystem([&](WorldSystem& s) { s.endFrame(*this); });
    endOfFrame();
}

void World::runFrames(int count, float realDelta) {
    for (int i = 0; i < count; ++i) frame(realDelta);
}

void World::runSeconds(float seconds, float realDelta) {
    // Rounds to the nearest whole frame: 1 s at 0.03 s is 33.3, so 33 frames.
    runFrames(static_cast<int>(seconds / realDelta + 0.5f), realDelta);
}

void World::startPending() {
    Scene& s = *scene_;
    if (!s.startScanNeeded_) return;
    s.startScanNeeded_ = false;
    if (!s.started_) {
        s.started_ = true;
        for (size_t i = 0; i < s.components_.size(); ++i) s.components_[i]->refreshActive();
    }
    for (size_t i = 0; i < s.components_.size(); ++i) {
        Component* c = s.components_[i];
        if (c->live_ && !c->started_) {
            c->started_ = true;
            c->start();
        }
    }
}

void World::fixedStep() {
    startPending();
    time_.inFixedStep = true;
    // Overwritten with the scaled frame time before the updates, so fixedUpdate and update each
    // read their own length.
    time_.deltaTime = time_.fixedDeltaTime;
    forEachLiveComponent([](Component& c) { c.fixedUpdate(); });
    forEachSystem([&](WorldSystem& s) { s.physicsStep(*this, time_.fixedDeltaTime); });
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = false;
}

void World::updatePass() {
    startPending();
    forEachLiveComponent([](Component& c) { c.update(); });
    const auto& comps = scene_->components_;
    // A component created during this pass has not started, so its first lateUpdate waits for the
    // next frame.
    for (size_t i = 0; i < comps.size(); ++i)
        if (comps[i]->live_ && comps[i]->started_) comps[i]->lateUpdate();
}

void World::endOfFrame() {
    scene_->removeDestroyed();
    keys_->flushIfDue(KeyStore::Clock::now());
    loader_.endOfFrame();
}

void World::pause() {
    if (paused_) return;
    paused_ = true;
    keys_->flush();
    forEachSystem([&](WorldSystem& s) { s.pausedChanged(*this, true); });
}

void World::resume() {
    if (!paused_) return;
    paused_ = false;
    forEachSystem([&](WorldSystem& s) { s.pausedChanged(*this, false); });
}

void World::replaceScene(std::unique_ptr<Scene> next) {
    keys_->flush();
    sequences_.clear();
    forEachSystem([&](WorldSystem& s) { s.sceneUnloading(*this); });
    // Last, so sequences and systems let go of the old scene while its objects still exist.
    scene_ = std::move(next);
}

}  // namespace engine
