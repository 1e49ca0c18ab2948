#pragma once

#include "scenes/prefabs/MenuStyle.h"

class MainMenu;

// The main menu's own panel: the garage title with the level badge and bar, the coins with
// their free-coins button, the music and trophies switches, the daily-reward button, the
// hint bubble, the social buttons, the version and the three big buttons (garage, play,
// customise). Fills the menu's fields for these widgets; `openTrophies` opens the trophies.
void buildMenuHome(const menustyle::Builder& ui, MainMenu& menu,
                   std::function<void()> openTrophies);
