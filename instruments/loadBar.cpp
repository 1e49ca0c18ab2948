/*
 * Adds up frame time as degrees and applies the angle negated, for clockwise.
 */
#include "instruments/loadBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "instruments/DialWidgets.h"

void loadBar::update() {
    rot += time().deltaTime * kDegreesPerSecond;
    dial::setAngle(gameObject(), -rot);
}
