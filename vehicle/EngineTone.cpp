/*
 * Mixes clamped revs and gas linearly into pitch and volume: both at 1 give pitch 3.28 and volume
 * 1, both at 0 give 0.8 and 0.35.
 */
#include "vehicle/EngineTone.h"

namespace {
float unit(float v) {
    return v > 1.0f ? 1.0f : (v > 0.0f ? v : 0.0f);
}  // NaN gives 0
}  // namespace

EngineTone EngineTone::at(float revs, float gas) {
    revs = unit(revs);
    gas = unit(gas);
    const float pitch = kIdlePitch + (kLimitPitch - kIdlePitch) * revs + kLoadPitch * gas;
    const float volume = kIdleVolume + (1.0f - kIdleVolume) * (0.5f * revs + 0.5f * gas);
    return {pitch, volume};
}
