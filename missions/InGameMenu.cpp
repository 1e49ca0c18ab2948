/*
 * Handles the buttons of a level's menus: panels slide by an animator flag, the car is braked
 * through a key, and scene changes go to levelloading. Both opening methods look the panel up
 * first, so a bad index changes nothing.
 */
#include "missions/InGameMenu.h"

#include <string>

#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/ui/Animator.h"
#include "missions/LevelLoading.h"
#include "state/Keys.h"
#include "vehicle/Gearbox.h"

// Covers an index out of range as well as an empty slot; callers must check for null.
engine::Animator* InGameMenu::panel(std::int32_t menu) {
    if (menu >= 0 && menu < static_cast<std::int32_t>(Menu.size()) && Menu[menu]) return Menu[menu];
    log().error("The level has no panel " + std::to_string(menu));
    return nullptr;
}

void InGameMenu::OpenCloseMenu(std::int32_t menu) {
    engine::Animator* shown = panel(menu);
    if (!shown) return;
    shown->setBool(engine::Animator::kDefaultFlag, !shown->getBool(engine::Animator::kDefaultFlag));
    keys().setInt(keys::Brk, 1);
    if (woosh) woosh->play();
}

// Sets the flag instead of flipping it, so a repeated call leaves the panel open.
void InGameMenu::OpenMenu(std::int32_t menu) {
    engine::Animator* shown = panel(menu);
    if (!shown) return;
    shown->setBool(engine::Animator::kDefaultFlag, true);
    keys().setInt(keys::Brk, 1);
    selectReverse();
    if (woosh) woosh->play();
}

void InGameMenu::selectReverse() {
    if (gearbox) {
        gearbox->Reverse();
    } else {
        keys().setInt(keys::Drive, static_cast<std::int32_t>(GearPosition::Reverse));
    }
}

void InGameMenu::Replay() {
    levelloading::reloadLevel(*this);
}

void InGameMenu::MainMenu() {
    // Checked first, so a missing scene starts no loading sequence.
    if (!levelloading::mainMenuExists(*this)) return;
    startSequence(Load());
}

// Not a coroutine itself; it hands on the sequence that loadBehindScreen() returns.
engine::Sequence InGameMenu::Load() {
    return levelloading::loadBehindScreen(*this, levelloading::kMainMenuScene, LoadingScreen);
}
