/*
 * Times both cars at a line across the strip and has the result worked out once both are in.
 * Trigger entries do the timing: the stored start state tells a false start from a finish, and
 * each car's first crossing raises the count that settle and update wait for. The payment comes
 * from the trigger, the result panel and the held brake from update.
 */
#include "missions/StartSensor.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "engine/core/audio/AudioSource.h"
#include "missions/DragraceStats.h"
#include "missions/InGameMenu.h"
#include "state/Keys.h"

namespace {
// "DragStart": waiting for GO; after the opponent's finish. "Win": who crossed first.
constexpr std::int32_t kWaiting = 0;
constexpr std::int32_t kOpponentFinished = 2;
constexpr std::int32_t kUndecided = 0;
constexpr std::int32_t kPlayerWon = 1;
constexpr std::int32_t kOpponentWon = 2;
constexpr std::int32_t kBothTimed = 2;
}  // namespace

void StartSensor::onTriggerEnter(engine::GameObject& other) {
    const bool player = other.compareTag("Player"), opponent = other.compareTag("AIcar");
    if (keys().getInt(keys::DragStart) == kWaiting) {
        if (player) falseStart();
        return;
    }
    if (player && !playerTimed_) timePlayer();
    if (opponent && !opponentTimed_) timeOpponent();
    settle();
}

void StartSensor::falseStart() {
    keys().setInt(keys::Dq, 1);
    keys().setInt(keys::DragStart, kWaiting);
    log().info("DQ");
    if (Wrong) Wrong->play();
    if (m) m->OpenMenu(kDisqualifiedMenu);
}

void StartSensor::timePlayer() {
    playerTimed_ = true;
    ++end;
    keys().setFloat(keys::DragTimerPlayer, keys().getFloat(keys::DragTimer));
    // The order of the trigger calls decides the race: the second car finds "Win" already set and
    // leaves it.
    if (keys().getInt(keys::Win) == kUndecided) {
        keys().setInt(keys::Win, kPlayerWon);
        log().info("WON");
        keys().setInt(keys::CruiseC, 0);
    }
    stop = 1;
}

void StartSensor::timeOpponent() {
    opponentTimed_ = true;
    ++end;
    keys().setFloat(keys::DragTimerOp, keys().getFloat(keys::DragTimer));
    if (keys().getInt(keys::Win) == kUndecided) {
        keys().setInt(keys::Win, kOpponentWon);
        log().info("LOST");
    }
    // Set whether the opponent won or lost. Being different from kWaiting, it still lets a slower
    // player be timed instead of disqualified.
    keys().setInt(keys::DragStart, kOpponentFinished);
}

// The result exists once both cars are timed; it is worked out and paid only then, once.
void StartSensor::settle() {
    if (paid_ || end < kBothTimed || !ds) return;
    ds->CalculateAll();
    ds->SetTotal();
    paid_ = true;
}

void StartSensor::update() {
    if (end >= kBothTimed && !resultShown_ && m) {
        m->OpenMenu(kResultMenu);
        resultShown_ = true;
    }
    // Written again every frame, so the brake stays held even if other code clears the key.
    if (stop == 1) keys().setInt(keys::Brk, 1);
}
