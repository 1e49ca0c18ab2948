#include "missions/PauseGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioOutput.h"
#include "engine/core/ui/Animator.h"
#include "missions/LevelLoading.h"

namespace {
float volumeOf(engine::World& world) {
    return engine::AudioOutput::of(world).listenerVolume();
}
void setVolume(engine::World& world, float volume) {
    engine::AudioOutput::of(world).setListenerVolume(volume);
}
}  // namespace

void PauseGame::start() {
    setVolume(world(), 1.0f);
    world().time().timeScale = 1.0f;
}

void PauseGame::Pause(std::int32_t res) {
    // The panel moves while time stands still.
    if (anim) anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    if (res == 0) {
        freeze();
        // Over any other panel of the level, a result on screen included.
        if (anim) anim->gameObject().setAsLastSibling();
    } else {
        unfreeze();
    }
    if (anim) anim->setBool(engine::Animator::kDefaultFlag, res == 0);
}

// A second pause keeps what the first one found, not the frozen values it left.
void PauseGame::freeze() {
    if (!paused_) {
        heldTimeScale_ = world().time().timeScale;
        heldVolume_ = volumeOf(world());
        paused_ = true;
    }
    setVolume(world(), 0.0f);
    world().time().timeScale = 0.0f;
}

void PauseGame::unfreeze() {
    if (!paused_) return;
    paused_ = false;
    setVolume(world(), heldVolume_);
    world().time().timeScale = heldTimeScale_;
}

void PauseGame::toMenu() {
    if (!levelloading::mainMenuExists(*this)) return;
    startSequence(Load(levelloading::kMainMenuScene - 1));
}

// lvl counts the stages from the main menu: 0 is the menu itself, scene 1.
engine::Sequence PauseGame::Load(std::int32_t lvl) {
    setVolume(world(), 0.0f);
    return levelloading::loadBehindScreen(*this, lvl + 1, LoadingScreen);
}

void PauseGame::Replay() {
    levelloading::reloadLevel(*this);
}
