/*
 * Checkpoints share their progress through one stored number, the last one passed, which returns
 * to 0 when a lap completes.
 */
#include "missions/RaceCheckPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "state/Keys.h"

void RaceCheckPoint::onTriggerEnter(engine::GameObject& other) {
    if (!other.compareTag("Player")) return;
    // With 2 stored, only checkpoint 3 gets past here.
    if (keys().getInt(keys::Chackpoint) != checkpointNumber - 1) return;
    keys().setInt(keys::Chackpoint, checkpointNumber);
    if (checkpointNumber != totalCheckPoins) return;
    keys().setInt(keys::TrackLap, keys().getInt(keys::TrackLap) + 1);
    keys().setInt(keys::Chackpoint, 0);
}
