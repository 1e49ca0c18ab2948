/*
 * Each piece of road adds 1 to a shared stored number, then deactivates its own object.
 */
#include "missions/RoadSensor.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "state/Keys.h"

void RoadSensor::onTriggerEnter(engine::GameObject& other) {
    if (!other.compareTag("Player")) return;
    keys().setFloat(keys::CityExplored, keys().getFloat(keys::CityExplored) + 1.0f);
    gameObject().setActive(false);
}
