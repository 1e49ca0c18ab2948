/*
 * Builds the game's sound clips from formulas: each generator sums sine tones and noise sample by
 * sample, filters where needed, and returns a levelled clip. One-shots pass through finishOneShot
 * for their level and soft ends. Loops skip the fades, which would be heard as a dip at every
 * wrap; they use tones that complete whole cycles within the clip and filter their noise with
 * filterLooped. Each generator that needs noise creates its own source, so the generators share no
 * state and can run in any order.
 */
#include "scenes/content/SoundEffects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/audio/Synth.h"

namespace sounds {

using engine::AudioClip;
namespace synth = engine::synth;
using synth::kTwoPi;

namespace {

constexpr float kPeak = 0.9f;  // headroom left by every clip
// Default fade in seconds: about 132 samples at kEffectRate.
constexpr float kFade = 0.003f;

// Only for a steady pitch. With an hz that changes over time, hz * t would jump in phase, so
// freeRev integrates its phase instead. The phase is in radians.
float sine(float hz, float t, float phase = 0.0f) {
    return std::sin(kTwoPi * hz * t + phase);
}

// A one-shot finished for playing: levelled and with soft ends.
AudioClip finishOneShot(AudioClip clip, float fadeIn = kFade, float fadeOut = kFade) {
    // Levelled before the fades, which can only lower samples, so the peak stays within kPeak.
    synth::normalize(clip.samples, kPeak);
    synth::fadeEnds(clip, fadeIn, fadeOut);
    return clip;
}

// Sum of the first harmonics of a tone whose phase the caller integrates (1/n amplitudes: a
// buzzy, motor-like timbre).
float harmonics(float phase, int count, float rolloff = 1.0f) {
    // A higher rolloff weakens the upper harmonics faster and dulls the tone. As n is whole,
    // adding full turns to the phase changes nothing.
    float sum = 0.0f;
    for (int n = 1; n <= count; ++n) sum += std::sin(n * phase) / std::pow(float(n), rolloff);
    return sum;
}

}  // namespace

AudioClip engineLoop() {
    // 350 * 32 = 11200 samples, about 0.51 s.
    AudioClip clip =
        synth::silence(kLowRate, float(kEngineFiringPeriod * kEngineFirings) / kLowRate);
    synth::Noise noise(101);
    // Each firing is a little louder or softer than the last, as in a real engine; the list
    // wraps around, so the last firing blends into the first.
    std::array<float, kEngineFirings> strength;
    for (float& s : strength) s = 1.0f + 0.15f * noise.next();
    std::array<float, 12> phases;
    // Drawn once, before the loop: each harmonic must keep its phase for the whole clip to stay a
    // steady tone.
    for (float& p : phases) p = kTwoPi * noise.next();

    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const float t = float(i) / kLowRate;
        // Sample 875 lies in firing 2 with p = 0.5, so blend is 0.5 and the level is midway
        // between strengths 2 and 3. The largest i, 11199, gives firing 31, the last valid index.
        const int firing = int(i) / kEngineFiringPeriod;
        const float p = float(int(i) % kEngineFiringPeriod) / kEngineFiringPeriod;
        // Smoothstep: its slope is zero at both ends, so the level passes from one firing to the
        // next without a kink.
        const float blend = p * p * (3.0f - 2.0f * p);
        const float level =
            strength[firing] + (strength[(firing + 1) % kEngineFirings] - strength[firing]) * blend;
        float tone = 0.0f;
        for (size_t n = 1; n <= phases.size(); ++n)
            tone += sine(kEngineFiringHz * n, t, phases[n - 1]) / std::pow(float(n), 1.1f);
        // Half the firing rate makes 16 whole cycles in 32 firings. An odd kEngineFirings would
        // leave half a cycle at the seam.
        const float rumble = 0.4f * sine(kEngineFiringHz / 2, t);  // once per engine cycle
        // A burst at the start of each firing: p restarts at 0 there, and the burst has died to
        // about 0.0003 when the next one begins.
        const float combustion = 0.5f * noise.next() * std::exp(-8.0f * p);
        clip.samples[i] = level * (tone + rumble + combustion);
    }
    synth::LowPass lowPass(1800.0f, kLowRate);
    // The filter remembers earlier samples. A plain pass would start from an empty state and leave
    // a step where the end meets the start.
    synth::filterLooped(clip.samples, [&](float x) { return lowPass.process(x); });
    synth::normalize(clip.samples, kPeak);
    return clip;
}

AudioClip freeRev() {
    // Revs climb quickly to near the limit and fall back slowly as the throttle closes.
    constexpr float kLength = 1.3f, kPeakTime = 0.35f, kIdleHz = 45.0f, kTopHz = 190.0f;
    // Running phase, advanced once per sample by the lambda, so the samples must be generated in
    // time order.
    float phase = 0.0f;
    synth::Noise noise(202);
    AudioClip clip = synth::generate(kEffectRate, kLength, [&](float t) {
        const float rise = std::min(t / kPeakTime, 1.0f);
        const float fall = t < kPeakTime ? 1.0f : std::exp(-(t - kPeakTime) / 0.3f);
        // Climbs along a quarter sine from 45 Hz to 190 Hz at 0.35 s, then decays towards idle: at
        // 0.65 s fall is 0.37 and the pitch about 98 Hz.
        const float hz = kIdleHz + (kTopHz - kIdleHz) * std::sin(0.25f * kTwoPi * rise) * fall;
        phase += kTwoPi * hz / kEffectRate;
        const float load = 0.5f + 0.5f * fall;
        return load * (harmonics(phase, 14, 1.1f) + 0.3f * noise.next());
    });
    synth::LowPass lowPass(3000.0f, kEffectRate);
    for (float& s : clip.samples) s = lowPass.process(s);
    // The tone still sounds at about half load when the clip ends, so it takes a long fade to
    // close it.
    return finishOneShot(std::move(clip), 0.01f, 0.2f);
}

AudioClip click() {
    synth::Noise noise(303);
    // The burst decays within a few milliseconds, so the default 3 ms fade-in would swallow most
    // of its attack.
    return finishOneShot(synth::generate(kEffectRate, 0.03f,
                                         [&](float t) {
                                             return std::exp(-t / 0.004f) *
                                                    (0.8f * sine(2400.0f, t) + 0.3f * noise.next());
                                         }),
                         0.0005f, 0.005f);
}

AudioClip countdownBeep() {
    return finishOneShot(
        synth::generate(kEffectRate, 0.2f,
                        [](float t) { return sine(880.0f, t) + 0.25f * sine(1760.0f, t); }),
        0.005f, 0.04f);
}

AudioClip startTone() {
    // An octave above the countdown beep, with a fifth on top, held longer.
    return finishOneShot(synth::generate(kEffectRate, 0.8f,
                                         [](float t) {
                                             // Starts at full level and settles to 0.6, a struck
                                             // onset followed by a held note.
                                             const float body = 0.6f + 0.4f * std::exp(-t / 0.15f);
                                             return body *
                                                    (sine(1760.0f, t) + 0.4f * sine(2640.0f, t) +
                                                     0.15f * sine(3520.0f, t));
                                         }),
                         0.005f, 0.2f);
}

AudioClip whoosh() {
    constexpr float kLength = 0.5f;
    synth::Noise noise(404);
    synth::BandPass band(2.0f, kEffectRate);
    return finishOneShot(synth::generate(kEffectRate, kLength, [&](float t) {
        // The arc drives both loudness and the filter's centre: 300 Hz and silent at the ends,
        // 2500 Hz and loudest at 0.25 s.
        const float arc = std::sin(0.5f * kTwoPi * t / kLength);  // 0 -> 1 -> 0
        return arc * arc * band.process(noise.next(), 300.0f + 2200.0f * arc);
    }));
}

AudioClip exhaustPop() {
    struct Pop {
        float at, strength;
    };
    // Start times in seconds. The last pop has 0.18 s left before the clip ends, enough for its
    // thump to fall to about 1 percent.
    constexpr std::array<Pop, 3> kPops{{{0.0f, 1.0f}, {0.12f, 0.7f}, {0.27f, 0.85f}}};
    synth::Noise noise(505);
    synth::LowPass lowPass(1500.0f, kEffectRate);
    return finishOneShot(synth::generate(kEffectRate, 0.45f,
                                         [&](float t) {
                                             // Drawn once per sample, outside the loop over the
                                             // pops, so the filter advances at the sample rate
                                             // however many pops overlap.
                                             const float crackle = lowPass.process(noise.next());
                                             float sum = 0.0f;
                                             for (const Pop& pop : kPops) {
                                                 const float u = t - pop.at;
                                                 // Before its start a pop must be skipped: with a
                                                 // negative u the exponentials would grow huge
                                                 // instead of decaying.
                                                 if (u < 0.0f) continue;
                                                 sum += pop.strength *
                                                        (4.0f * crackle * std::exp(-u / 0.025f) +
                                                         sine(70.0f, u) * std::exp(-u / 0.04f));
                                             }
                                             return sum;
                                         }),
                         0.0005f, 0.02f);
}

AudioClip brakeSqueal() {
    // A 1 s loop: every frequency below makes a whole number of cycles in it.
    constexpr float kHz = 3150.0f, kVibratoHz = 7.0f, kSwingHz = 25.0f, kWobbleHz = 3.0f;
    // Phase swing in radians that gives a pitch swing of kSwingHz: 25 / 7 = 3.57, so the squeal
    // moves between 3125 and 3175 Hz.
    constexpr float kDepth = kSwingHz / kVibratoHz;
    AudioClip clip = synth::generate(kEffectRate, 1.0f, [](float t) {
        const float phase = kTwoPi * kHz * t + kDepth * std::sin(kTwoPi * kVibratoHz * t);
        const float wobble = 1.0f + 0.15f * sine(kWobbleHz, t);
        return wobble * (std::sin(phase) + 0.2f * std::sin(2.0f * phase));
    });
    synth::normalize(clip.samples, 0.8f);
    return clip;
}

AudioClip airPump() {
    // A 0.5 s loop: motor hum at 100 Hz and a hiss that swells with each of three strokes.
    constexpr float kHumHz = 100.0f, kStrokeHz = 6.0f;
    // Half a second holds 50 hum cycles and 3 strokes, both whole numbers. Changing either rate or
    // the length must keep them whole.
    AudioClip clip = synth::generate(
        kEffectRate, 0.5f, [](float t) { return 0.35f * harmonics(kTwoPi * kHumHz * t, 10); });
    std::vector<float> hiss(clip.samples.size());
    synth::Noise noise(606);
    for (float& h : hiss) h = noise.next();
    synth::LowPass body(1200.0f, kEffectRate);
    // Subtracting the low-passed part leaves the hiss above it. Raw noise has no seam of its own;
    // only the filter's memory needs the looped pass.
    synth::filterLooped(hiss, [&](float x) { return x - body.process(x); });  // high-pass
    for (size_t i = 0; i < hiss.size(); ++i) {
        const float t = float(i) / kEffectRate;
        // The swell runs from 0.3 to 1.7, so the hiss thins between strokes but does not stop.
        clip.samples[i] += 0.6f * hiss[i] * (1.0f + 0.7f * sine(kStrokeHz, t));
    }
    synth::normalize(clip.samples, kPeak);
    return clip;
}

AudioClip skid() {
    // A 1 s loop: a wavering tyre squeal over band-limited rubber noise.
    constexpr float kHz = 1050.0f, kVibratoHz = 9.0f, kSwingHz = 40.0f;
    // One second of samples, the same length as the clip below, which reads it index by index.
    std::vector<float> rubber(kEffectRate);
    synth::Noise noise(707);
    for (float& r : rubber) r = noise.next();
    synth::BandPass band(4.0f, kEffectRate);
    synth::filterLooped(rubber, [&](float x) { return band.process(x, 900.0f); });
    // Levelled here so that the 0.5 weight in the mix does not depend on how much the band-pass
    // removed.
    synth::normalize(rubber, 1.0f);
    AudioClip clip = synth::silence(kEffectRate, 1.0f);
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const float t = float(i) / kEffectRate;
        const float phase =
            kTwoPi * kHz * t + (kSwingHz / kVibratoHz) * std::sin(kTwoPi * kVibratoHz * t);
        // 5 and 11 Hz complete whole cycles in the second; the phase offset on one does not affect
        // the loop.
        const float level = 1.0f + 0.25f * sine(5.0f, t) + 0.15f * sine(11.0f, t, 1.0f);
        clip.samples[i] = level * (0.6f * std::sin(phase) + 0.5f * rubber[i]);
    }
    synth::normalize(clip.samples, kPeak);
    return clip;
}

AudioClip cashRegister() {
    // The drawer's clunk, then a two-note bell.
    struct Bell {
        float at, hz;
    };
    constexpr std::array<Bell, 2> kBells{{{0.08f, 2093.0f}, {0.11f, 2637.0f}}};
    // Multiples of the bell's pitch. The last two are not whole numbers, which gives a metallic
    // ring rather than an organ-like tone.
    constexpr std::array<float, 4> kPartials{1.0f, 2.0f, 2.76f, 5.4f};
    synth::Noise noise(808);
    synth::LowPass lowPass(3000.0f, kEffectRate);
    return finishOneShot(
        synth::generate(kEffectRate, 1.0f,
                        [&](float t) {
                            const float rattle = lowPass.process(noise.next());
                            // Two knocks: one decaying from the start, one centred on 0.05 s that
                            // swells and dies symmetrically through the abs.
                            float sum = rattle * (std::exp(-t / 0.01f) +
                                                  std::exp(-std::abs(t - 0.05f) / 0.008f));
                            for (const Bell& bell : kBells) {
                                const float u = t - bell.at;
                                if (u < 0.0f) continue;
                                // Higher partials start weaker and die faster: decay rates 3, 7,
                                // 11 and 15 per second, at strengths 1, 1/2, 1/3 and 1/4.
                                for (size_t k = 0; k < kPartials.size(); ++k)
                                    sum += sine(bell.hz * kPartials[k], u) *
                                           std::exp(-u * (3.0f + 4.0f * k)) / (k + 1);
                            }
                            return sum;
                        }),
        0.001f, 0.1f);
}

AudioClip spray() {
    constexpr float kLength = 0.7f;
    synth::Noise noise(909);
    synth::LowPass body(2000.0f, kEffectRate), air(8000.0f, kEffectRate);
    return finishOneShot(synth::generate(kEffectRate, kLength,
                                         [&](float t) {
                                             const float x = noise.next();
                                             // Both terms must use the same noise value x, or the
                                             // subtraction would not cancel the lows. The second
                                             // filter then softens the top.
                                             const float hiss = air.process(x - body.process(x));
                                             const float flutter = 1.0f + 0.1f * sine(23.0f, t);
                                             return flutter * std::min(1.0f, t / 0.03f) * hiss;
                                         }),
                         0.001f, 0.15f);
}

AudioClip falseStart() {
    // A low, slightly detuned buzzer.
    return finishOneShot(
        synth::generate(kEffectRate, 0.6f,
                        [](float t) {
                            float sum = 0.0f;
                            // Odd harmonics only, for a hollow buzz. The 150 and 159 Hz
                            // fundamentals beat nine times a second, and the higher pairs beat
                            // faster.
                            for (int n = 1; n <= 9; n += 2)
                                sum += (sine(150.0f * n, t) + sine(159.0f * n, t)) / n;
                            return sum;
                        }),
        0.01f, 0.05f);
}

}  // namespace sounds
