/*
 * Creates sample buffers and shapes them with filters, fades, envelopes and level scaling. Filters
 * carry state from one sample to the next, so samples must be fed in order and each signal needs
 * its own filter object.
 */
#include "engine/core/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

AudioClip silence(int sampleRate, float seconds) {
    AudioClip clip;
    clip.sampleRate = sampleRate;
    clip.samples.assign(static_cast<size_t>(std::lround(seconds * sampleRate)), 0.0f);
    return clip;
}

// At a 1000 Hz cutoff and a rate of 44100 the coefficient is 1 - exp(-0.142) = 0.133, so each
// sample closes about 13% of the gap to the input.
LowPass::LowPass(float cutoffHz, int sampleRate)
    : coefficient_(1.0f - std::exp(-kTwoPi * cutoffHz / sampleRate)) {}

float BandPass::process(float x, float centreHz) {
    // Chamberlin's form; stable while the centre stays well below a sixth of the rate.
    const float f =
        2.0f * std::sin(0.5f * kTwoPi * std::min(centreHz, sampleRate_ / 6.0f) / sampleRate_);
    low_ += f * band_;
    const float high = x - low_ - damping_ * band_;
    band_ += f * high;
    return band_;
}

void normalize(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // An empty or silent buffer has no peak to divide by.
    if (loudest <= 0.0f) return;
    const float gain = peak / loudest;
    for (float& s : samples) s *= gain;
}

void fadeEnds(AudioClip& clip, float fadeInSeconds, float fadeOutSeconds) {
    auto& s = clip.samples;
    const size_t n = s.size();
    // Capped at the clip's length; in a very short clip the two fades overlap and multiply.
    const size_t in = std::min(n, static_cast<size_t>(fadeInSeconds * clip.sampleRate));
    const size_t out = std::min(n, static_cast<size_t>(fadeOutSeconds * clip.sampleRate));
    auto ramp = [](size_t i, size_t len) {
        return 0.5f - 0.5f * std::cos(0.5f * kTwoPi * static_cast<float>(i) / len);
    };
    for (size_t i = 0; i < in; ++i) s[i] *= ramp(i, in);
    for (size_t i = 0; i < out; ++i) s[n - 1 - i] *= ramp(i, out);
}

// The release starts from the level reached at `hold`: with attack 0.005 and hold 0.0025 it falls
// from 0.5, without a jump.
float Envelope::at(float t, float hold) const {
    if (t < 0.0f || t >= hold + release) return 0.0f;
    auto held = [&](float u) {
        if (u < attack) return u / attack;
        return sustain + (1.0f - sustain) * std::exp(-(u - attack) / decay);
    };
    if (t < hold) return held(t);
    return held(hold) * (1.0f - (t - hold) / release);
}

float midiToHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

}  // namespace engine::synth
