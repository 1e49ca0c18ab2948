/*
 * Reads the displayed level when the report is made, not at scene start.
 */
#include "services/Leaderboard.h"

#include "state/Progress.h"

void Leaderboard::report() {
    service().submitScore(kHighScore, displayedLevel(keys()));
}
