/*
 * The stored text is sanitized and copied once, so later key changes are not picked up here.
 */
#include "vehicle/Sticker.h"

#include "engine/core/KeyStore.h"
#include "engine/core/Utf8.h"
#include "engine/core/render/TextMesh.h"
#include "state/Keys.h"

void Sticker::start() {
    if (StickerText) StickerText->text = engine::utf8::sanitize(keys().getString(keys::Sticker));
}
