#pragma once

#include "engine/core/Sequence.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// What the in-level menus share for leaving a level.
namespace levelloading {

inline constexpr int kMainMenuScene = 1;

// Loads the level that is running again, by its name, at the end of this frame.
void reloadLevel(engine::Component& from);
// True when the main menu exists; otherwise logs that it cannot be loaded, so the caller
// leaves the level as it is and playable rather than behind a loading screen that never ends.
bool mainMenuExists(engine::Component& from);
// Loads a scene in the background with the loading screen shown, checking once a frame (in
// real frames, so also while time is frozen) until the loading has finished.
engine::Sequence loadBehindScreen(engine::Component& from, int buildIndex,
                                  engine::GameObject* loadingScreen);

}  // namespace levelloading
