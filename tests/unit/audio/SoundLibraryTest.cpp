/*
 * Each value of Sound is run through a parameterised suite that checks a clip's length, level,
 * ends or loop seam, and repeatability. Separate tests cover how clips are shared and looked up,
 * how sources are set up, the total size, and the curve from revs and gas to engine pitch and
 * volume. The parameterised tests share one static library, so a clip made for one check is reused
 * by the next. The seam check has a test of its own, using tones whose answer is known.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/audio/EngineTone.h"
#include "engine/core/audio/SoundLibrary.h"

using namespace engine;

namespace {

// The cast relies on the values of Sound running from 0 to kSoundCount - 1 without gaps.
std::vector<Sound> allSounds() {
    std::vector<Sound> all;
    for (int i = 0; i < kSoundCount; ++i) all.push_back(static_cast<Sound>(i));
    return all;
}

// How far a sample strays from the straight line through the two before it. At a seamless
// loop point the first sample continues the last two no worse than anywhere inside the clip.
float strayAt(const std::vector<float>& s, size_t i) {
    // Indices wrap round the end, so with 1000 samples i = 0 is predicted from samples 999 and
    // 998. Adding n before subtracting keeps the unsigned index from going below zero. The clip
    // must not be empty, as n is the divisor.
    const size_t n = s.size();
    return std::abs(s[i % n] - (2.0f * s[(i + n - 1) % n] - s[(i + n - 2) % n]));
}

// The worst stray inside the clip sets the limit, so a harsh sound is allowed a rougher seam than
// a smooth one. Samples 0 and 1 are both tested because each prediction reaches back across the
// seam.
bool loopsSeamlessly(const std::vector<float>& s) {
    float inside = 0.0f;
    for (size_t i = 2; i < s.size(); ++i) inside = std::max(inside, strayAt(s, i));
    return strayAt(s, 0) <= inside && strayAt(s, 1) <= inside;
}

class SoundLibraryTest : public ::testing::TestWithParam<Sound> {
  protected:
    static SoundLibrary& library() {
        static SoundLibrary shared;  // made once for the whole suite: the music takes a while
        return shared;
    }
};

TEST_P(SoundLibraryTest, IsAShortAudibleClipWithinRange) {
    AudioClipPtr clip = library().get(GetParam());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, SoundLibrary::name(GetParam()));
    EXPECT_TRUE(clip->sampleRate == 22050 || clip->sampleRate == 44100);
    const float maxLength = GetParam() == Sound::MenuMusic ? 20.0f : 2.0f;
    EXPECT_GT(clip->length(), 0.02f);
    EXPECT_LE(clip->length(), maxLength);
    float peak = 0.0f;
    for (float s : clip->samples) {
        // NaN has to be caught here: std::max(peak, NaN) keeps the old peak, so the range checks
        // below would not notice it.
        ASSERT_TRUE(std::isfinite(s));
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.5f) << "every clip is levelled, none is near silence";
}

TEST_P(SoundLibraryTest, LoopsRunOnSeamlesslyAndOneShotsStartAndEndSilent) {
    // The reference is used after the pointer returned by get is gone, so the library has to keep
    // the clip alive.
    const std::vector<float>& s = library().get(GetParam())->samples;
    if (SoundLibrary::loops(GetParam())) {
        EXPECT_TRUE(loopsSeamlessly(s));
    } else {
        // A one-shot that began or ended away from zero would be heard as a click.
        EXPECT_LT(std::abs(s.front()), 0.01f);
        EXPECT_LT(std::abs(s.back()), 0.01f);
    }
}

TEST_P(SoundLibraryTest, IsMadeTheSameEveryTime) {
    // The second library makes the clip anew, and the samples are compared exactly, so any noise
    // in a sound must come from a fixed seed.
    SoundLibrary fresh;
    EXPECT_EQ(fresh.get(GetParam())->samples, library().get(GetParam())->samples);
}

INSTANTIATE_TEST_SUITE_P(EverySound, SoundLibraryTest, ::testing::ValuesIn(allSounds()),
                         [](const auto& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores, which therefore binds the names of the
                             // sounds too.
                             return std::string(SoundLibrary::name(info.param));
                         });

TEST(SoundLibraryCheck, TheSeamCheckCatchesAToneCutMidCycle) {
    std::vector<float> whole(1000), cut(1000);
    for (size_t i = 0; i < whole.size(); ++i) {
        whole[i] = std::sin(6.2831853f * 5.0f * i / whole.size());  // 5 cycles
        // The tone stops 0.3 of a cycle in, near 0.95, and the next sample is 0, a jump far larger
        // than the steps inside the clip.
        cut[i] = std::sin(6.2831853f * 5.3f * i / cut.size());
    }
    EXPECT_TRUE(loopsSeamlessly(whole));
    EXPECT_FALSE(loopsSeamlessly(cut));
}

TEST(SoundLibraryNames, ClipsAreSharedAndFoundByName) {
    World world;
    SoundLibrary& library = SoundLibrary::of(world);
    EXPECT_EQ(&SoundLibrary::of(world), &library);
    AudioClipPtr click = library.get(Sound::Click);
    EXPECT_EQ(library.get(Sound::Click), click) << "made once, then shared";
    EXPECT_EQ(library.get("click"), click);
    // The lookup name need not match the enumerator: CountdownBeep is found as "countdown".
    EXPECT_EQ(library.get("countdown"), library.get(Sound::CountdownBeep));
    EXPECT_EQ(library.get("no such sound"), nullptr);
}

TEST(SoundLibraryNames, AddsSourcesThatLoopOnlyForLoopingSounds) {
    World world;
    SoundLibrary& library = SoundLibrary::of(world);
    GameObject& car = world.scene().createObject("car");
    AudioSource& engineNote = library.addSource(car, Sound::Engine);
    AudioSource& pop = library.addSource(car, Sound::ExhaustPop);
    EXPECT_EQ(engineNote.clip, library.get(Sound::Engine));
    EXPECT_TRUE(engineNote.loop);
    EXPECT_EQ(pop.clip, library.get(Sound::ExhaustPop));
    EXPECT_FALSE(pop.loop);
}

TEST(SoundLibraryNames, AllClipsTogetherStayUnderFourMegabytes) {
    SoundLibrary library;
    size_t bytes = 0;
    for (Sound s : allSounds()) bytes += library.get(s)->samples.size() * sizeof(float);
    // 4u << 20 is 4,194,304 bytes, or 1,048,576 four-byte samples.
    EXPECT_LT(bytes, 4u << 20);
}

TEST(EngineToneTest, PitchRisesWithTheRevsAndLoudnessWithRevsAndGas) {
    for (float gas : {0.0f, 0.5f, 1.0f}) {
        EngineTone last = EngineTone::at(0.0f, gas);
        // Adding 0.1f ten times lands slightly above 1, so the bound of 1.001 keeps the step at
        // full revs in the loop.
        for (float revs = 0.1f; revs <= 1.001f; revs += 0.1f) {
            EngineTone now = EngineTone::at(revs, gas);
            EXPECT_GT(now.pitch, last.pitch) << revs;
            EXPECT_GT(now.volume, last.volume) << revs;
            last = now;
        }
    }
    EXPECT_GT(EngineTone::at(0.5f, 1.0f).volume, EngineTone::at(0.5f, 0.0f).volume);
    // The pitch at both ends is compared exactly, so the curve has to hit the two constants
    // without rounding error.
    EXPECT_EQ(EngineTone::at(0.0f, 0.0f).pitch, EngineTone::kIdlePitch);
    EXPECT_EQ(EngineTone::at(1.0f, 0.0f).pitch, EngineTone::kLimitPitch);
    EXPECT_LE(EngineTone::at(1.0f, 1.0f).volume, 1.0f);
}

TEST(EngineToneTest, InputsOutsideTheRangeAreClamped) {
    // Pairs a raw input with the in-range input that must give the same tone.
    struct Case {
        float revs, gas, asRevs, asGas;
    };
    // NaN needs care in the clamp: comparisons with it are false, so a plain min and max chain can
    // let it through. Here it has to count as 0.
    for (Case c : {Case{-1, -1, 0, 0}, Case{2, 3, 1, 1}, Case{NAN, NAN, 0, 0}}) {
        EngineTone got = EngineTone::at(c.revs, c.gas), want = EngineTone::at(c.asRevs, c.asGas);
        EXPECT_EQ(got.pitch, want.pitch) << c.revs;
        EXPECT_EQ(got.volume, want.volume) << c.revs;
    }
}

}  // namespace
