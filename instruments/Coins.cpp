/*
 * Re-reads the stored balance each physics step, formats it once and writes it to every non-null
 * label.
 */
#include "instruments/Coins.h"

#include <string>

#include "engine/core/KeyStore.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/ui/Text.h"
#include "state/Keys.h"

void Coins::fixedUpdate() {
    std::string balance = engine::formatNumber(keys().getInt(keys::Coins), "{0:#,0}");
    for (engine::Text* label : coin)
        if (label) label->text = balance;
}
