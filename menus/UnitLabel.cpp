/*
 * Rereads Metrics each frame, so a changed unit shows at once.
 */
#include "menus/UnitLabel.h"

#include "engine/core/KeyStore.h"
#include "engine/core/ui/Text.h"
#include "state/Keys.h"

void UnitLabel::update() {
    if (label) label->text = keys().getInt(keys::Metrics) != 0 ? imperial : metric;
}
