#pragma once

#include "scenes/prefabs/MenuStyle.h"

namespace engine {
class Animator;
}

class PressSound;
class Trophies;

// The news of this version, shown once per version over the menu, once the panel `after` (if
// any) is closed.
void buildWhatsNew(const menustyle::Builder& ui, const engine::Animator* after);
// The trophies view: the six level achievements and the best level.
Trophies& buildTrophies(const menustyle::Builder& ui, PressSound& press);
