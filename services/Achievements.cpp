/*
 * Unlocks achievements by displayed level.
 */
#include "services/Achievements.h"

#include "state/Progress.h"

void Achievements::AchievementsSet() {
    // Displayed level 12 unlocks both Level5 and Level10.
    for (const Threshold& threshold : kLevels)
        if (displayedLevel(keys()) >= threshold.level) service().unlockAchievement(threshold.name);
}
