/*
 * Shows one of three dashboard layouts by switching whole object lists on and off. ChangeTach
 * swaps the two outside layouts through the tach key, while SmallTach polls tachInside every fixed
 * step and overrides them with the interior one.
 */
#include "instruments/TachometerSwaper.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "state/Keys.h"

namespace {
void showAll(const std::vector<engine::GameObject*>& objects, bool show) {
    for (engine::GameObject* o : objects)
        if (o) o->setActive(show);
}
}  // namespace

void TachometerSwaper::start() {
    // The first layout always shows first.
    keys().setInt(keys::tach, 1);
    // With the key at 1, this call shows Tach1 and leaves the key at 0.
    ChangeTach();
}

void TachometerSwaper::ChangeTach() {
    bool toFirst = keys().getInt(keys::tach) != 0;
    showAll(Tach1, toFirst);
    showAll(Tach2, !toFirst);
    showAll(Tach3, false);
    keys().setInt(keys::tach, toFirst ? 0 : 1);
}

void TachometerSwaper::SmallTach() {
    if (keys().getInt(keys::tachInside) == 1) {
        if (TachButton) TachButton->setActive(false);
        showAll(Tach1, false);
        showAll(Tach2, false);
        showAll(Tach3, true);
        helper = 1;
    } else if (helper == 1) {
        if (TachButton) TachButton->setActive(true);
        ChangeTach();
        helper = 0;
    }
}
