#include "menus/whatsNew.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/app/BuildInfo.h"
#include "engine/core/ui/Text.h"

void whatsNew::start() {
    if (vrs.empty()) vrs = engine::applicationVersion();
    if (versTxt) versTxt->text = vrs;
    if (wn && keys().getInt(vrs) == 0) wn->setActive(true);
}

void whatsNew::Ok() {
    if (wn) wn->setActive(false);
    keys().setInt(vrs, 1);
}
