/*
 * Keeps one car model in the scene and swaps it as the player browses. Browsing changes only
 * Index; the stored choice changes on confirmation. An empty template list leaves the stand bare
 * and the arrows without effect.
 */
#include "menus/GarageSelector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "state/Keys.h"

void GarageSelector::start() {
    if (characterList.empty()) return;
    std::int32_t stored = keys().getInt(keys::Car);
    auto last = static_cast<std::int32_t>(characterList.size()) - 1;
    // A save edited by hand or written by an older version may name a car we do not have.
    Index = std::clamp(stored, 0, last);
    if (Index != stored)
        log().error("Stored car " + std::to_string(stored) + " is not one of ours; showing car " +
                    std::to_string(Index));
    spawn();
}

void GarageSelector::ToggleLeft() {
    step(-1);
}

void GarageSelector::ToggleRight() {
    step(1);
}

void GarageSelector::ConfirmButton() {
    keys().setInt(keys::Car, Index);
}

void GarageSelector::step(int by) {
    if (characterList.empty()) return;
    auto count = static_cast<std::int32_t>(characterList.size());
    // The old model goes before the new one is built, because spawn overwrites the only pointer to
    // it.
    if (instan) gameObject().scene().destroy(*instan);
    // Adding count keeps the result from going negative: with six cars, left from 0 gives (-1 + 6)
    // % 6 = 5.
    Index = ((Index + by) % count + count) % count;
    spawn();
}

void GarageSelector::spawn() {
    engine::GameObject& car = characterList[static_cast<size_t>(Index)](gameObject().scene());
    if (spawnPosition) {
        car.transform().setPosition(spawnPosition->transform().position());
        car.transform().setRotation(spawnPosition->transform().rotation());
    }
    car.setParent(&gameObject(), true);
    instan = &car;
}
