#include "menus/whatsNew.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/app/BuildInfo.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Text.h"

void whatsNew::start() {
    if (vrs.empty()) vrs = engine::applicationVersion();
    if (versTxt) versTxt->text = vrs;
    due_ = wn && keys().getInt(vrs) == 0;
}

// Checked in the frame rather than at the start, once every panel the scene opens by itself
// (the first visit's customisation) is open; the news wait until it has faded out.
void whatsNew::update() {
    if (!due_ || (after && (after->isOpening() || after->amount() > 0.0f))) return;
    due_ = false;
    wn->setActive(true);
}

void whatsNew::Ok() {
    due_ = false;
    if (wn) wn->setActive(false);
    keys().setInt(vrs, 1);
}
