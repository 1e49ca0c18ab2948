/*
 * Loads the player's choices from the key store into the panel and writes changes back. Unit and
 * steering presses are stored first and then highlighted from the stored value, while the typed
 * name and plate wait for the save button.
 */
#include "menus/Customize.h"

#include "engine/core/KeyStore.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/InputField.h"
#include "instruments/PressSound.h"
#include "menus/MainMenu.h"
#include "state/Keys.h"

namespace {

constexpr int kTiltSteering = 2;

template <size_t N>
void highlight(const std::array<engine::Image*, N>& buttons, size_t chosen) {
    // Recolours the whole group, so the earlier choice loses its green.
    for (size_t i = 0; i < N; ++i)
        if (buttons[i]) buttons[i]->color = i == chosen ? Customize::kChosen : Customize::kOther;
}

}  // namespace

void Customize::startData() {
    if (Name) Name->setText(keys().getString(keys::Player));
    if (Plate) Plate->setText(keys().getString(keys::Plate));
    highlightMetrics();
    highlightSteering();
}

void Customize::SaveCustom() {
    if (Name) keys().setString(keys::Player, Name->text());
    if (Plate) keys().setString(keys::Plate, Plate->text());
    // Must follow the two writes: the main menu calls startData on the way out, which would
    // replace the typed text with the old keys.
    if (mm) mm->EnterExitCustomize();
}

void Customize::SetMetrics(int set) {
    keys().setInt(keys::Metrics, set);
    highlightMetrics();
    click();
}

void Customize::SetSteering(int set) {
    keys().setInt(keys::Steering, set);
    highlightSteering();
    click();
}

void Customize::CustomAnim() {
    if (anim)
        anim->setBool(engine::Animator::kDefaultFlag,
                      !anim->getBool(engine::Animator::kDefaultFlag));
}

void Customize::highlightMetrics() {
    highlight(Metrics, keys().getInt(keys::Metrics) != 0 ? 1 : 0);
}

void Customize::highlightSteering() {
    std::int32_t steering = keys().getInt(keys::Steering);
    // A stored value other than 0 or 1 lights the third button.
    highlight(Steering, steering == 0 || steering == 1 ? steering : kTiltSteering);
}

void Customize::click() {
    if (press) press->Press();
}
