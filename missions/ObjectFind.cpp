/*
 * Keeps the count in the key store, not in the ball, so it outlasts the object switched off here.
 */
#include "missions/ObjectFind.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "state/Keys.h"

void ObjectFind::onTriggerEnter(engine::GameObject& other) {
    if (!other.compareTag("Player")) return;
    log().info("+1");
    keys().setInt(keys::Find, keys().getInt(keys::Find) + 1);
    gameObject().setActive(false);
}
