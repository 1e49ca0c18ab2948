#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/audio/AudioClip.h"

// Building blocks of the game's procedural sounds. Everything is deterministic: the same code
// makes the same samples on every run.
namespace engine::synth {

constexpr float kTwoPi = 6.28318530717959f;

// A clip of the given length, all zeros.
AudioClip silence(int sampleRate, float seconds);

// A clip of the given length whose samples are wave(t) at the sample times t in seconds.
template <class Wave>
AudioClip generate(int sampleRate, float seconds, Wave&& wave) {
    AudioClip clip = silence(sampleRate, seconds);
    for (size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = wave(static_cast<float>(i) / sampleRate);
    return clip;
}

// White noise in [-1, 1] from a fixed seed.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : random_(seed) {}
    float next() { return random_.range(-1.0f, 1.0f); }

  private:
    Random random_;
};

// One-pole low-pass filter.
class LowPass {
  public:
    LowPass(float cutoffHz, int sampleRate);
    float process(float x) { return state_ += coefficient_ * (x - state_); }

  private:
    float coefficient_;
    float state_ = 0.0f;
};

// State-variable band-pass filter; the centre frequency may change from sample to sample.
class BandPass {
  public:
    BandPass(float q, int sampleRate) : damping_(1.0f / q), sampleRate_(sampleRate) {}
    float process(float x, float centreHz);

  private:
    float damping_;
    int sampleRate_;
    float low_ = 0.0f;
    float band_ = 0.0f;
};

// Runs a filter over a looping clip twice and keeps the second pass, so the filter's memory
// at the first sample is what the last samples left: the loop point stays seamless.
template <class Filter>
void filterLooped(std::vector<float>& samples, Filter&& filter) {
    for (float s : samples) filter(s);
    for (float& s : samples) s = filter(s);
}

// Scales the samples so that the loudest one has the given magnitude.
void normalize(std::vector<float>& samples, float peak);

// Raised-cosine fades at both ends, so a one-shot starts and ends at silence without a click.
void fadeEnds(AudioClip& clip, float fadeInSeconds, float fadeOutSeconds);

// Amplitude of a note held for `hold` seconds: linear attack, exponential decay towards
// `sustain` with time constant `decay`, then a linear release to exactly zero.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 1.0f;
    float release = 0.05f;
    float at(float t, float hold) const;
};

float midiToHz(float note);

}  // namespace engine::synth
