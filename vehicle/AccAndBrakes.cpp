/*
 * Turns presses of the pedals and the handbrake into values in the key store, which other
 * components read in their own updates; the brake fade and squeak, for example, read "Brk". The
 * gear is read only at the moment of a press, so a gear change under a held pedal does not alter
 * "Acc" until the next press. The fuel is checked at each press and again in every physics step.
 */
#include "vehicle/AccAndBrakes.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/Animator.h"
#include "state/Keys.h"
#include "vehicle/Gearbox.h"

namespace {

constexpr std::int32_t kPressed = 1;
constexpr std::int32_t kReleased = 0;

// Steering methods as "Steering" holds them; any other value is tilt, with no buttons.
constexpr std::int32_t kFirstControlSet = 0;
constexpr std::int32_t kSecondControlSet = 1;

void show(engine::GameObject* object, bool visible) {
    if (object) object->setActive(visible);
}

}  // namespace

// The steering choice is read once here; a later change to the key shows only when StMethod is
// called again.
void AccAndBrakes::start() {
    StMethod();
}

void AccAndBrakes::Acc(std::int32_t Press) {
    // Any value but 1 counts as empty, and the attempt still cancels cruise control.
    if (keys().getInt(keys::Fuel) != 1) {
        keys().setInt(keys::Acc, 0);
        log().info(kEmptyTankLog);
        cancelCruise();
        return;
    }
    if (Press != kPressed) {
        releaseGas();
        return;
    }
    switch (static_cast<GearPosition>(keys().getInt(keys::Drive))) {
        case GearPosition::Drive:
            keys().setInt(keys::Acc, 1);
            keys().setInt(keys::Neutral, 0);
            break;
        case GearPosition::Reverse:
            keys().setInt(keys::Acc, -1);
            keys().setInt(keys::Neutral, 0);
            break;
        case GearPosition::Neutral:
            // No drive: the drive model plays one free-rev with a flame instead.
            keys().setInt(keys::Acc, 0);
            keys().setInt(keys::Neutral, 1);
            // A one-shot request: the drive step sets it back to 0 when it plays the rev.
            keys().setInt(keys::NeutralRev, 1);
            break;
        default:
            // The key can hold a number that is no gear position. It counts as pedal up and leaves
            // cruise control alone.
            releaseGas();
            return;
    }
    accAnim(true);
    cancelCruise();
}

// Letting go of the gas leaves cruise control engaged.
void AccAndBrakes::releaseGas() {
    keys().setInt(keys::Acc, 0);
    keys().setInt(keys::Neutral, 0);
    // Withdraws a free-rev that no drive step has taken yet.
    keys().setInt(keys::NeutralRev, 0);
    accAnim(false);
}

void AccAndBrakes::Break(std::int32_t Press) {
    // Stored as given, so callers must pass exactly 1 for a press: the squeak compares with 1.
    keys().setInt(keys::Brk, Press);
    cancelCruise();
}

void AccAndBrakes::HandB(std::int32_t Press) {
    keys().setInt(keys::HandB, Press);
    cancelCruise();
}

void AccAndBrakes::accAnim(bool ok) {
    if (gas) gas->setBool(engine::Animator::kDefaultFlag, ok);
}

void AccAndBrakes::cancelCruise() {
    if (gb) gb->CruiseC(true);
}

// Shows at most one set; method 2, for example, hides both.
void AccAndBrakes::StMethod() {
    std::int32_t method = keys().getInt(keys::Steering);
    show(Steering[0], method == kFirstControlSet);
    show(Steering[1], method == kSecondControlSet);
}

void AccAndBrakes::fixedUpdate() {
    if (TestMode)
        if (const auto* input = world().findService<engine::Input>()) testKeys(*input);
    // A tank that runs dry cuts the gas at once, even with the pedal held.
    if (keys().getInt(keys::Fuel) == 0) keys().setInt(keys::Acc, 0);
}

void AccAndBrakes::testKeys(const engine::Input& input) {
    using engine::KeyCode;
    if (input.getKeyDown(KeyCode::W)) {
        Acc(kPressed);
        // Acc can return without showing a press, as on an empty tank; with W the pedal is shown
        // down even then.
        accAnim(true);
    }
    if (input.getKeyDown(KeyCode::S)) Break(kPressed);
    if (input.getKeyUp(KeyCode::W)) {
        Acc(kReleased);
        // On an empty tank Acc returns before it resets the animation, so this lets the pedal up.
        accAnim(false);
    }
    if (input.getKeyUp(KeyCode::S)) Break(kReleased);
}
