/*
 * Plays computed tones through the OpenAL output and measures the samples it mixes, with no sound
 * hardware involved. The fixture gives the world a loopback device, and listen() alternates one
 * world frame with a render of the same length, so game time and device time advance together.
 * Loudness is then read as an rms level and frequency as a count of zero crossings. After a change
 * the tests throw away a short stretch before measuring, since OpenAL smooths it in. The case
 * without a device runs in a process of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/audio/AudioListener.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/platform/OpenALOutput.h"

using namespace engine;

namespace {

constexpr int kRate = 44100;
constexpr float kFrame = 0.02f;
constexpr float kToneHz = 441.0f;  // a whole number of cycles in a second: loops seamlessly

// A sine of amplitude 0.5 has an rms of about 0.35, well above the 0.1 that the tests take as
// audible. At 441 Hz one cycle is exactly 100 samples.
AudioClipPtr tone(float seconds, float hz = kToneHz) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = kRate;
    clip->samples.resize(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = 0.5f * std::sin(6.2831853f * hz * i / kRate);
    return clip;
}

struct Stereo {
    std::vector<float> left, right;
};

// Sums in double to keep precision over thousands of samples; an empty stretch counts as silence
// instead of dividing by zero.
double rms(const std::vector<float>& s) {
    double sum = 0;
    for (float x : s) sum += double(x) * x;
    return s.empty() ? 0.0 : std::sqrt(sum / s.size());
}

// A sine changes sign twice a cycle, so half a second of 441 Hz gives about 441. Zero counts as
// positive, so pure digital silence gives none.
int zeroCrossings(const std::vector<float>& s) {
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

// A world whose sound goes to a loopback device, heard frame by frame.
class OpenALOutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.log().setEcho(false);
        auto made = OpenALOutput::openLoopback(world.log(), kRate);
        ASSERT_TRUE(made) << "OpenAL Soft has the loopback extension";
        // The world takes ownership in the next step, so the plain pointer has to be fetched
        // before the move.
        out = made.get();
        world.addService<AudioOutput>(std::move(made));
    }

    // Loops unless told otherwise, so a tone does not run out while it is being measured. The
    // caller starts it.
    AudioSource& source(AudioClipPtr clip, bool loop = true) {
        auto& s = world.scene().createObject("speaker").addComponent<AudioSource>();
        s.clip = std::move(clip);
        s.loop = loop;
        return s;
    }

    // Runs the game for the given time and returns what the device mixed meanwhile.
    Stereo listen(float seconds) {
        Stereo heard;
        // Rounded, because the float quotient may fall just below a whole number and truncation
        // would then lose a frame.
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int f = 0; f < frames; ++f) {
            // The world goes first, so what the test has just changed on a source reaches the
            // device before the 882 sample pairs of this frame are mixed.
            world.frame(kFrame);
            std::vector<float> mix = out->render(static_cast<int>(kRate * kFrame));
            // The mix is interleaved, left then right.
            for (size_t i = 0; i + 1 < mix.size(); i += 2) {
                heard.left.push_back(mix[i]);
                heard.right.push_back(mix[i + 1]);
            }
        }
        return heard;
    }

    // Level once a change has settled (OpenAL smooths gain changes over a few milliseconds).
    double levelAfterChange() {
        // The first three frames cover the transition and are discarded.
        listen(0.06f);
        return rms(listen(0.2f).left);
    }

    World world;
    OpenALOutput* out = nullptr;
};

TEST_F(OpenALOutputTest, ListenerVolumeSilencesOrRestoresEverything) {
    source(tone(1.0f)).play();
    AudioOutput::of(world).setListenerVolume(0.0f);
    EXPECT_LT(levelAfterChange(), 1e-4);
    AudioOutput::of(world).setListenerVolume(1.0f);
    EXPECT_GT(levelAfterChange(), 0.1);
}

TEST_F(OpenALOutputTest, LevelFollowsTheSourceAndListenerVolumes) {
    AudioSource& s = source(tone(1.0f));
    s.play();
    // Later levels are compared with this one, so whatever fixed gain the device applies cancels
    // out.
    const double full = levelAfterChange();
    s.volume = 0.25f;
    EXPECT_NEAR(levelAfterChange() / full, 0.25, 0.03);
    // Back to full, so that the next ratio shows the listener's volume alone.
    s.volume = 1.0f;
    out->setListenerVolume(0.5f);
    EXPECT_NEAR(levelAfterChange() / full, 0.5, 0.05);
}

TEST_F(OpenALOutputTest, PitchTwoDoublesTheFrequency) {
    AudioSource& s = source(tone(1.0f));
    s.play();
    listen(0.06f);
    const int atOne = zeroCrossings(listen(0.5f).left);
    // Four crossings of slack for where the window happens to cut the wave.
    EXPECT_NEAR(atOne, 2 * kToneHz * 0.5f, 4);
    s.pitch = 2.0f;
    listen(0.06f);
    const int atTwo = zeroCrossings(listen(0.5f).left);
    EXPECT_NEAR(double(atTwo) / atOne, 2.0, 0.03);
}

TEST_F(OpenALOutputTest, StopSilencesAndPauseHoldsUntilUnPause) {
    AudioSource& s = source(tone(1.0f));
    s.play();
    EXPECT_GT(levelAfterChange(), 0.1);
    s.pause();
    EXPECT_LT(levelAfterChange(), 1e-4);
    s.unPause();
    EXPECT_GT(levelAfterChange(), 0.1);
    s.stop();
    EXPECT_LT(levelAfterChange(), 1e-4);
}

TEST_F(OpenALOutputTest, PausingTheGameHoldsTheSoundAndResumingBringsItBack) {
    AudioSource& music = source(tone(1.0f));
    // Another frequency, so that the crossings reveal which of the two tones is heard.
    AudioSource& held = source(tone(1.0f, 800.0f));
    music.play();
    held.play();
    held.pause();  // the game's own pause outlasts the focus loss
    EXPECT_GT(levelAfterChange(), 0.1);
    world.pause();
    EXPECT_LT(levelAfterChange(), 1e-4);
    world.resume();
    listen(0.06f);
    const Stereo heard = listen(0.5f);
    // If the 800 Hz tone had resumed as well, the mix would not count out to the 441 crossings of
    // the music.
    EXPECT_NEAR(zeroCrossings(heard.left), 2 * kToneHz * 0.5f, 4) << "only the music plays on";
    EXPECT_GT(rms(heard.left), 0.1);
}

TEST_F(OpenALOutputTest, AOneShotEndsWhenTheDeviceHasPlayedIt) {
    AudioSource& s = source(tone(0.2f), false);
    s.play();
    // Half of the 0.2 s tone, so it must still be playing.
    listen(0.1f);
    EXPECT_TRUE(s.isPlaying());
    const Stereo after = listen(0.3f);
    EXPECT_FALSE(s.isPlaying());
    // By now 0.4 s have passed, twice the length of the tone. The last 2000 samples are about 45
    // ms at the end of that, clear of its fading.
    EXPECT_LT(rms({after.left.end() - 2000, after.left.end()}), 1e-4);
}

TEST_F(OpenALOutputTest, SpatialSourcesAreHeardFromTheListenersSide) {
    struct Case {
        float listenerYaw;
        Vec3 at;
        bool louderOnTheRight;
    };
    auto& ears = world.scene().createObject("camera");
    ears.addComponent<AudioListener>();
    AudioSource& s = source(tone(1.0f));
    s.spatial = true;
    s.play();
    // Facing +X after a yaw of 90 degrees to the right, +Z lies on the left.
    for (Case c : {Case{0, {4, 0, 0}, true}, Case{0, {-4, 0, 0}, false}, Case{90, {0, 0, 4}, false},
                   Case{90, {0, 0, -4}, true}}) {
        SCOPED_TRACE(testing::Message() << c.listenerYaw << " " << c.at.x << "," << c.at.z);
        ears.transform().setEulerAngles({0, c.listenerYaw, 0});
        // The source is moved while it plays, so the settling time that follows is needed here
        // too.
        s.transform().setPosition(c.at);
        listen(0.06f);
        const Stereo heard = listen(0.1f);
        // Both directions are tested, so a sound equally loud on both sides fails whichever side
        // is expected.
        EXPECT_EQ(rms(heard.right) > 1.5 * rms(heard.left), c.louderOnTheRight);
        EXPECT_EQ(rms(heard.left) > 1.5 * rms(heard.right), !c.louderOnTheRight);
    }
    // Straight ahead for both distances, so that panning does not enter the comparison.
    ears.transform().setEulerAngles({0, 0, 0});
    s.transform().setPosition({0, 0, 2});
    const double near = levelAfterChange();
    s.transform().setPosition({0, 0, 50});
    EXPECT_LT(levelAfterChange(), 0.2 * near) << "far away is quieter";
}

TEST_F(OpenALOutputTest, FinishedVoicesAreReusedAndTheirOldHandlesReachNothing) {
    AudioSource& blip = source(tone(0.05f), false);
    std::vector<int> first, second;
    // Calls the output directly, which lets one source occupy all the voices; through its own
    // play() a source would let its earlier voice go.
    for (int i = 0; i < OpenALOutput::kVoices; ++i) first.push_back(out->play(blip));
    EXPECT_EQ(out->play(blip), -1) << "every voice is busy";
    // 0.1 s for blips of 0.05 s. No world frame runs, so the output has to find the ended voices
    // by itself when asked to play again.
    out->render(kRate / 10);  // the blips play out
    for (int i = 0; i < OpenALOutput::kVoices; ++i) second.push_back(out->play(blip));
    for (int h : second) ASSERT_GE(h, 0);
    // An old handle may refer to a voice that now plays something new, so stopping it must leave
    // the new sound alone.
    for (int h : first) out->stop(h);
    for (int h : second) EXPECT_TRUE(out->playing(h));
    for (int h : first) EXPECT_FALSE(out->playing(h));
}

TEST_F(OpenALOutputTest, EachClipIsLoadedOnceAndDroppedClipsAreLetGo) {
    AudioClipPtr shared = tone(0.5f);
    source(shared).play();
    source(shared).play();
    // Two sources share the clip, and the buffer belongs to the clip.
    EXPECT_EQ(out->bufferCount(), 1);
    AudioSource& s = source(nullptr);
    for (int i = 0; i < 10; ++i) {
        s.clip = tone(0.1f, 200.0f + i);  // the last holder of the previous clip lets it go
        s.play();
        s.stop();
    }
    // Room for the shared clip, the latest one and one still waiting to be released. If nothing
    // were let go there would be 11.
    EXPECT_LE(out->bufferCount(), 3);
}

// Runs in a fresh process, where OpenAL has not yet read which drivers it may use.
int runWithoutAnyDevice() {
    // Names a driver that does not exist, so no device can be opened. It must be set before OpenAL
    // is first used in this process.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    World world;
    world.log().setEcho(false);
    installAudio(world);
    // Installing a second time must not repeat the message, which is counted below.
    installAudio(world);
    auto& s = world.scene().createObject("speaker").addComponent<AudioSource>();
    s.clip = tone(0.1f);
    s.play();
    world.frame(kFrame);
    const bool played = s.isPlaying();
    s.stop();
    world.runSeconds(0.2f);
    const int said = world.log().count("No audio device: the game runs silently");
    // The cast succeeds only if an OpenAL output was installed after all, which would mean the
    // test did not run without a device.
    if (said != 1 || !played || s.isPlaying() ||
        dynamic_cast<OpenALOutput*>(&AudioOutput::of(world))) {
        std::fprintf(stderr, "said %d times, played %d\n", said, played);
        return 1;
    }
    return 0;
}

TEST(NoAudioDeviceTest, TheGameCarriesOnSilentlyAndSaysSoOnce) {
    // This style starts the test binary again for the child instead of just forking, so OpenAL has
    // no state from the earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(runWithoutAnyDevice()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
