/*
 * Colours a badge and writes a state for each level achievement, and shows the best leaderboard
 * level. OpenClose refreshes the view before opening it, so it never opens on old values.
 */
#include "menus/Trophies.h"

#include <string>

#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "instruments/PressSound.h"
#include "services/GamesService.h"
#include "services/Leaderboard.h"

namespace {
constexpr engine::Color kUnlocked{1.0f, 0.78f, 0.2f, 1.0f};
constexpr engine::Color kLocked{0.35f, 0.37f, 0.42f, 1.0f};
}  // namespace

void Trophies::OpenClose() {
    if (!anim) return;
    // The animator's flag is the only record of whether the view is open.
    bool open = !anim->getBool(engine::Animator::kDefaultFlag);
    if (open) Refresh();
    anim->setBool(engine::Animator::kDefaultFlag, open);
    if (press) press->Press();
}

// Without a service each badge reads LOCKED and the level counts as 0, which gives the no-level
// text.
void Trophies::Refresh() {
    GamesService* service = gamesService(world());
    for (size_t i = 0; i < kCount; ++i) {
        bool unlocked = service && service->unlocked(Achievements::kLevels[i].name);
        if (badges[i]) badges[i]->color = unlocked ? kUnlocked : kLocked;
        if (states[i]) states[i]->text = unlocked ? "UNLOCKED" : "LOCKED";
    }
    if (!best) return;
    std::int64_t level = service ? service->bestScore(Leaderboard::kHighScore) : 0;
    best->text = level > 0 ? "Best level: " + std::to_string(level) : "No level on the board yet";
}
