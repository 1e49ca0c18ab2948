/*
 * Each call flips show, even when no Mirror is assigned.
 */
#include "vehicle/mirror.h"

#include "engine/core/GameObject.h"

void mirror::MirrorShow() {
    show = show != 0 ? 0 : 1;
    if (Mirror) Mirror->setActive(show != 0);
}
