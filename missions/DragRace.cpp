/*
 * Runs the start of a drag race and then its clock. start() resets the shared keys and launches
 * count(), which steps once a second through the lights and digits. When the counter reaches 0
 * without a disqualification, go() opens the race and sets StartTimer, and from then on update()
 * adds up the time and publishes it in a key.
 */
#include "missions/DragRace.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/render/TextMesh.h"
#include "engine/core/ui/Animator.h"
#include "state/Keys.h"

namespace {
// "DragStart": waiting for the start, then racing.
constexpr std::int32_t kWaiting = 0;
constexpr std::int32_t kRacing = 1;
constexpr std::int32_t kDisqualifiedLight = 2;
// The lights come on from this many seconds before GO.
constexpr std::int32_t kFirstLight = 2;
}  // namespace

void DragRace::start() {
    world().time().targetFrameRate = kFrameRate;
    // A disqualification left over from an earlier run would keep this countdown from reaching GO.
    keys().setInt(keys::DragStart, kWaiting);
    keys().setInt(keys::Dq, 0);
    keys().setInt(keys::Win, 0);
    for (std::string_view key : {keys::DragTimer, keys::DragTimerPlayer, keys::DragTimerOp})
        keys().deleteKey(key);
    countdown = kCountdownSeconds;
    startSequence(count());
}

// Until go() sets StartTimer, the clock stands still and the key deleted in start() is not
// written.
void DragRace::update() {
    if (StartTimer != 1) return;
    Timer += time().deltaTime;
    keys().setFloat(keys::DragTimer, Timer);
}

engine::Sequence DragRace::count() {
    while (countdown > 0) {
        co_await engine::WaitSeconds{1.0f};
        --countdown;
        // Checked after the wait and before the step is shown, so a false start in the last second
        // still blocks go(). The counter has already dropped, so continue cannot loop forever.
        if (keys().getInt(keys::Dq) != 0) {
            if (kDisqualifiedLight < static_cast<std::int32_t>(Lights.size()) &&
                Lights[kDisqualifiedLight])
                Lights[kDisqualifiedLight]->setActive(true);
            if (cText) {
                cText->color = engine::Color::red();
                cText->text = "DQ";
            }
            continue;
        }
        // At 4 and 3 this passes -1, leaving all lights dark; 2, 1 and 0 are used directly as
        // light indices.
        showLight(countdown <= kFirstLight ? countdown : -1);
        if (countdown != 0) {
            if (tik) tik->play();
            if (cText) {
                cText->color = engine::Color::white();
                cText->text = std::to_string(countdown);
            }
        } else {
            go();
        }
    }
}

// Only the given light shows (none for -1).
void DragRace::showLight(std::int32_t index) {
    for (size_t i = 0; i < Lights.size(); ++i)
        if (Lights[i]) Lights[i]->setActive(static_cast<std::int32_t>(i) == index);
}

void DragRace::go() {
    if (Race) Race->play();
    if (startWave) startWave->setBool(engine::Animator::kDefaultFlag, true);
    if (SensorStart) SensorStart->setActive(false);
    keys().setInt(keys::DragStart, kRacing);
    if (cText) {
        cText->color = engine::Color::green();
        cText->text = "GO";
    }
    StartTimer = 1;
}
