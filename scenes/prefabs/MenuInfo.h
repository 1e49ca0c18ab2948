#pragma once

#include "scenes/prefabs/MenuStyle.h"

class PressSound;
class Trophies;

// The news of this version, shown once per version over the menu.
void buildWhatsNew(const menustyle::Builder& ui);
// The trophies view: the six level achievements and the best level.
Trophies& buildTrophies(const menustyle::Builder& ui, PressSound& press);
