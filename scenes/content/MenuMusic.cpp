/*
 * Builds the menu tune by adding every note of three voices, bass, plucked chords and lead, into
 * one buffer exactly as long as the loop. Notes are written in beats and MIDI numbers and turned
 * into samples only when added. Once all voices are in, the sum is normalized as a whole.
 */
#include "scenes/content/MenuMusic.h"

#include <array>
#include <cmath>

#include "engine/core/audio/Synth.h"
#include "scenes/content/SoundEffects.h"

namespace sounds {

using engine::AudioClip;
namespace synth = engine::synth;
using synth::kTwoPi;

namespace {

constexpr float kBeat = 0.5f;  // seconds
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 8;
constexpr float kArticulation = 0.9f;  // share of its length a note is held

// Start and length are in beats, the start counted from the beginning of the loop and not of the
// bar.
struct Note {
    float beat;
    float beats;
    int midi;
};

// C, G, Am, F twice; the last bar's G leads back into the first bar's C.
struct Chord {
    int bass;
    std::array<int, 4> arpeggio;
};
constexpr std::array<Chord, kBars> kChords{{
    {36, {60, 64, 67, 72}},
    {43, {55, 59, 62, 67}},
    {45, {57, 60, 64, 69}},
    {41, {53, 57, 60, 65}},
    {36, {60, 64, 67, 72}},
    {43, {55, 59, 62, 67}},
    {41, {53, 57, 60, 65}},
    {43, {55, 59, 62, 67}},
}};

// The last beat rests.
constexpr std::array<Note, 30> kMelody{{
    {0, 1, 76},   {1, 1, 79},     {2, 1, 76},    {3, 1, 72},       //
    {4, 1.5, 74}, {5.5, 0.5, 71}, {6, 1, 74},    {7, 1, 79},       //
    {8, 1, 72},   {9, 1, 76},     {10, 1.5, 81}, {11.5, 0.5, 79},  //
    {12, 1, 77},  {13, 1, 76},    {14, 1, 74},   {15, 1, 72},      //
    {16, 1, 76},  {17, 1, 79},    {18, 1.5, 84}, {19.5, 0.5, 83},  //
    {20, 1, 79},  {21, 1, 74},    {22, 1, 71},   {23, 1, 74},      //
    {24, 1, 72},  {25, 1, 77},    {26, 1, 81},   {27, 1, 79},      //
    {28, 2, 74},  {30, 1, 71},
}};

// One instrument: its envelope, its level in the mix and its timbre at a phase and note age.
struct Voice {
    synth::Envelope envelope;
    float level;
    float (*timbre)(float phase, float age);
};

float bassTimbre(float p, float) {
    return std::sin(p) + 0.25f * std::sin(2 * p) + 0.1f * std::sin(3 * p);
}

// The overtones fade faster than the fundamental, so a note starts bright and soon nears a pure
// sine: after 0.1 s the second harmonic is down from 0.5 to about 0.18.
float pluckTimbre(float p, float age) {
    return std::sin(p) + 0.5f * std::exp(-age / 0.1f) * std::sin(2 * p) +
           0.25f * std::exp(-age / 0.05f) * std::sin(3 * p);
}

float leadTimbre(float p, float) {
    return std::sin(p) + 0.15f * std::sin(2 * p);
}

const Voice kBass{{0.01f, 0.3f, 0.5f, 0.08f}, 0.35f, bassTimbre};
const Voice kPluck{{0.003f, 0.15f, 0.0f, 0.05f}, 0.16f, pluckTimbre};
const Voice kLead{{0.02f, 0.4f, 0.7f, 0.12f}, 0.3f, leadTimbre};

// Adds a note into the looping mix; its tail wraps around to the start.
void addNote(std::vector<float>& mix, int rate, const Voice& voice, Note note) {
    // A one-beat note is held for 0.5 * 0.9 = 0.45 s, which leaves a short gap before the next.
    const float hold = note.beats * kBeat * kArticulation;
    const float hz = synth::midiToHz(float(note.midi));
    const size_t start = static_cast<size_t>(std::lround(note.beat * kBeat * rate));
    // The release comes after the hold, so the note needs samples for both or its fade would be
    // cut off.
    const size_t length = static_cast<size_t>((hold + voice.envelope.release) * rate);
    for (size_t j = 0; j < length; ++j) {
        const float age = float(j) / rate;
        // The last plucked note starts at 15.75 s and is held until 15.975 s, so a release longer
        // than 0.025 s runs on at the start of the loop. The mix must not be empty, as its size is
        // the divisor.
        mix[(start + j) % mix.size()] +=
            voice.level * voice.envelope.at(age, hold) * voice.timbre(kTwoPi * hz * age, age);
    }
}

}  // namespace

AudioClip menuMusic() {
    // 8 * 4 * 0.5 = 16 s; a longer buffer would put a pause in the loop, and a shorter one would
    // fold the last notes onto the first.
    AudioClip clip = synth::silence(kLowRate, kBars * kBeatsPerBar * kBeat);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[bar];
        const float first = float(bar * kBeatsPerBar);
        for (int half = 0; half < 2; ++half)
            addNote(clip.samples, kLowRate, kBass, {first + 2.0f * half, 2.0f, chord.bass});
        // Eight half-beat notes to a bar, so the four chord notes are played twice.
        for (int eighth = 0; eighth < 2 * kBeatsPerBar; ++eighth)
            addNote(clip.samples, kLowRate, kPluck,
                    {first + 0.5f * eighth, 0.5f, chord.arpeggio[eighth % chord.arpeggio.size()]});
    }
    for (const Note& note : kMelody) addNote(clip.samples, kLowRate, kLead, note);
    // Overlapping notes add up, so the level can be set only after the last one is in.
    synth::normalize(clip.samples, 0.7f);
    return clip;
}

}  // namespace sounds
