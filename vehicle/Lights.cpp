/*
 * Each update reads the switch keys, counting any nonzero value as on, and hands them to one
 * helper per lamp group. LightObject decides whether a helper toggles objects or swaps lens
 * materials, except for the head and tail lamps, which swap materials in both modes. Low and high
 * beam share the single light returned by beam(), so the helpers that set it must agree on who
 * writes.
 */
#include "vehicle/Lights.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/MeshRenderer.h"
#include "state/Keys.h"

void Lights::start() {
    // Lens materials serve material mode, and the head and tail lamps in either mode.
    const bool swapsMaterials = !LightObject || !MainLightsBackAndFront.empty();
    if (swapsMaterials && (!LightOn || !LightOff))
        log().error("Lights: lit or unlit lamp material missing on " + gameObject().name());
}

void Lights::update() {
    const bool brake = keys().getInt(keys::Brk) != 0;
    const bool daytime = keys().getInt(keys::DayTime) != 0;
    const bool lowBeam = keys().getInt(keys::LowBeam) != 0;
    const bool high = keys().getInt(keys::HighBeam) != 0;
    const bool reverse = keys().getInt(keys::ReverseL) != 0;

    // Either list being filled lets the call through; the helper then uses only the list of the
    // current mode, and an empty one does nothing.
    if (!BrakeLights.empty() || !StopLights.empty()) brakeLamps(brake);
    if (!DaytimeLights.empty() || !DayTime.empty()) daytimeLamps(daytime, lowBeam);
    if (!FogLights.empty() || !LightsLow.empty()) lowBeamLamps(lowBeam, high);
    if (!MainLightsBackAndFront.empty()) headAndTailLamps(lowBeam, high);
    if (!ReverseLights.empty() || !Reverse.empty()) reversingLamps(reverse);
    if (!Beams.empty() || !FrontLightsHigh.empty()) highBeam(high, lowBeam);
}

void Lights::brakeLamps(bool brake) {
    if (LightObject)
        show(StopLights, brake);
    else
        light(BrakeLights, brake);
}

void Lights::daytimeLamps(bool daytime, bool lowBeam) {
    if (!LightObject)
        light(DaytimeLights, daytime);
    else if (daytime)
        show(DayTime, true);
    else if (!lowBeam)  // with the low beam on, the running lamps stay as they are
        show(DayTime, false);
}

// In object mode, low beam off with high beam on changes nothing: lamps that were lit stay lit
// until both are off. In material mode the high beam has no influence.
void Lights::lowBeamLamps(bool lowBeam, bool highBeam) {
    if (!LightObject)
        light(FogLights, lowBeam);
    else if (lowBeam)
        show(LightsLow, true);
    else if (!highBeam)
        show(LightsLow, false);
}

void Lights::headAndTailLamps(bool lowBeam, bool highBeam) {
    light(MainLightsBackAndFront, lowBeam);
    // With the high beam on, highBeam sets the light instead. The two helpers write under
    // conditions that exclude each other, so their call order does not matter: low alone gives
    // 0.35 by default, high gives 0.65 with or without low, and neither gives 0.
    if (!lowBeam || highBeam) return;
    if (engine::Light* b = beam()) {
        b->intensity = LowBeamIntensity;
        b->range = LowBeamRange;
    }
}

void Lights::reversingLamps(bool reverse) {
    if (LightObject)
        show(Reverse, reverse);
    else
        light(ReverseLights, reverse);
}

void Lights::highBeam(bool highBeam, bool lowBeam) {
    if (LightObject) {
        show(FrontLightsHigh, highBeam);
        return;
    }
    engine::Light* b = beam();
    if (!b) return;
    if (highBeam) {
        b->intensity = HighBeamIntensity;
        b->range = HighBeamRange;
    } else if (!lowBeam) {
        b->intensity = 0.0f;  // the range is left for the next time the beam comes on
    }
}

// Null entries in the list are skipped, so a model may leave slots unfilled.
void Lights::light(const std::vector<engine::MeshRenderer*>& lenses, bool lit) const {
    const engine::MaterialPtr& material = lit ? LightOn : LightOff;
    if (!material) return;  // reported at start; the lens keeps what it shows
    for (engine::MeshRenderer* lens : lenses)
        if (lens) lens->sharedMaterial = material;
}

void Lights::show(const std::vector<engine::GameObject*>& lamps, bool on) {
    for (engine::GameObject* lamp : lamps)
        if (lamp) lamp->setActive(on);
}

engine::Light* Lights::beam() const {
    return Beams.empty() ? nullptr : Beams.front();
}
