#pragma once

#include "scenes/prefabs/MenuStyle.h"

class MainMenu;
class PlayMenu;

// The stage selection: five stage cards, the detail panel with the stage's picture, texts,
// list of missions or opponents (a list view) and start button, and the loading screen over
// everything. The panel's root carries the menu's `stages` animator.
PlayMenu& buildMenuStages(const menustyle::Builder& ui, MainMenu& menu);
// The loading screen of the stage selection, over the whole screen: built last, so it is
// drawn over every other panel.
void buildLoadingScreen(const menustyle::Builder& ui, PlayMenu& play);
