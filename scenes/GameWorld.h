#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/core/app/LaunchOptions.h"

// The game's world as both the windowed and the headless game run it: the saved key store
// from the data folder, the engine's services (physics, input, screen, sound, render
// settings), the game's sounds and pictures in the engine's libraries and every scene
// registered. The platform adds its window, drawing and devices on top of these.
std::unique_ptr<engine::World> makeGameWorld(const engine::LaunchOptions& options);
