#pragma once

#include "scenes/prefabs/MenuStyle.h"

class Customize;
class MainMenu;
class PressSound;

// The customisation panel: name and number plate fields, the unit and steering buttons and
// the save button, on a modal card whose animator is the panel's.
Customize& buildMenuCustomize(const menustyle::Builder& ui, MainMenu& menu, PressSound& press);
