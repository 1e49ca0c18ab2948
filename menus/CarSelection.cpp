#include "menus/CarSelection.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "state/Keys.h"

namespace {

std::string_view keyOf(bool ai) {
    return ai ? keys::OpCar : keys::Car;
}

}  // namespace

void CarSelection::start() {
    Index = keys().getInt(keyOf(AI));
    sec = Garage ? kGarageWait : 0.0f;
    startSequence(GetCars());
}

engine::Sequence CarSelection::GetCars() {
    co_await engine::WaitSeconds{sec};
    characterList = gameObject().children();
    if (characterList.empty()) co_return;
    auto last = static_cast<std::int32_t>(characterList.size()) - 1;
    // A save edited by hand or written by an older version may name a car we do not have.
    std::int32_t stored = Index;
    Index = std::clamp(Index, 0, last);
    if (Index != stored)
        log().error("Stored car " + std::to_string(stored) + " is not one of ours; showing car " +
                    std::to_string(Index));
    showOnly(Index);
}

void CarSelection::ToggleLeft() {
    step(-1);
}

void CarSelection::ToggleRight() {
    step(1);
}

// The opponent's node keeps the opponent's car, the player's node the player's.
void CarSelection::ConfirmButton() {
    keys().setInt(keyOf(AI), Index);
}

// Before the models are gathered there is nothing to browse.
void CarSelection::step(int by) {
    if (characterList.empty()) return;
    auto count = static_cast<std::int32_t>(characterList.size());
    Index = ((Index + by) % count + count) % count;
    showOnly(Index);
}

void CarSelection::showOnly(std::int32_t index) {
    for (size_t i = 0; i < characterList.size(); ++i)
        characterList[i]->setActive(static_cast<std::int32_t>(i) == index);
}
