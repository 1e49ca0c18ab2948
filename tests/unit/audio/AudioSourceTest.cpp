/*
 * Tests the playback rules of audio sources without any sound device. With the plain AudioOutput
 * the source keeps its own time, so the first tests run the world for a while and look at its
 * state. The later ones put a recording output in its place, which notes the calls made for each
 * voice and decides when a sound has finished. That output has to be in the world before a source
 * plays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/audio/AudioListener.h"
#include "engine/core/audio/AudioOutput.h"
#include "engine/core/audio/AudioSource.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;

// At 1000 samples a second the sample count is the length in milliseconds. The tests look at its
// length and never at the sound, so one constant value will do.
AudioClipPtr clipOfSeconds(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = 1000;
    clip->samples.assign(static_cast<size_t>(seconds * clip->sampleRate), 0.5f);
    return clip;
}

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() { world.log().setEcho(false); }

    AudioSource& makeSource(float clipSeconds, bool loop = false) {
        // Remembers the latest object made, for tests that deactivate or destroy it.
        object = &world.scene().createObject("speaker");
        auto& s = object->addComponent<AudioSource>();
        s.clip = clipOfSeconds(clipSeconds);
        s.loop = loop;
        world.frame(kFrame);  // the scene starts
        return s;
    }

    World world;
    GameObject* object = nullptr;
};

TEST_F(AudioSourceTest, PlayAndStop) {
    AudioSource& s = makeSource(1.0f);
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_TRUE(s.isPlaying());
    world.runFrames(10);
    // Ten frames of 0.02 s make 0.2 s; the tolerance covers the rounding of the sum.
    EXPECT_NEAR(s.playbackTime(), 10 * kFrame, 1e-4);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.playbackTime(), 0.0f);
    s.play();
    // Counts starts, so stopping does not take one back.
    EXPECT_EQ(s.playCount(), 2);
}

TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthAtThePitch) {
    struct Case {
        float pitch;
        float endsAfter;
    };
    // The length divided by the pitch: a 1 s clip at pitch 2 lasts 0.5 s.
    for (Case c : {Case{1.0f, 1.0f}, Case{2.0f, 0.5f}, Case{0.5f, 2.0f}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource& s = makeSource(1.0f);
        s.pitch = c.pitch;
        s.play();
        // Looks 0.1 s before and 0.1 s after the expected end, which is several frames of slack on
        // both sides.
        world.runSeconds(c.endsAfter - 0.1f);
        EXPECT_TRUE(s.isPlaying());
        world.runSeconds(0.2f);
        EXPECT_FALSE(s.isPlaying());
    }
}

TEST_F(AudioSourceTest, LoopPlaysOnAndWrapsItsTime) {
    AudioSource& s = makeSource(0.5f, true);
    s.play();
    world.runSeconds(1.7f);
    EXPECT_TRUE(s.isPlaying());
    // 1.7 s hold three full passes of 0.5 s and leave 0.2 s. The tolerance is one and a half
    // frames.
    EXPECT_NEAR(s.playbackTime(), 0.2f, 0.03f);
}

TEST_F(AudioSourceTest, ShortLoopAtHighPitchStaysInsideTheClip) {
    // A frame covering several passes of the loop must still leave the time inside the clip.
    AudioSource& s = makeSource(0.01f, true);
    s.pitch = 3.0f;
    s.play();
    // 0.1 s at pitch 3 advances 0.3 s, about 30 passes of the 0.01 s clip. Taking off its length
    // just once would leave the time far outside.
    world.frame(0.1f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_GE(s.playbackTime(), 0.0f);
    EXPECT_LT(s.playbackTime(), 0.01f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOnFromIt) {
    AudioSource& s = makeSource(1.0f);
    s.unPause();  // nothing to resume
    EXPECT_FALSE(s.isPlaying());
    s.play();
    world.runSeconds(0.4f);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    const float held = s.playbackTime();
    world.runSeconds(3.0f);  // far past the clip's end: a paused one-shot does not end
    EXPECT_EQ(s.playbackTime(), held);
    s.unPause();
    EXPECT_TRUE(s.isPlaying());
    world.runSeconds(0.5f);
    EXPECT_TRUE(s.isPlaying());
    world.runSeconds(0.2f);
    EXPECT_FALSE(s.isPlaying()) << "0.4 + 0.5 + 0.2 s played of a 1 s clip";
}

TEST_F(AudioSourceTest, FrozenGameTimeDoesNotHoldTheSound) {
    AudioSource& s = makeSource(0.5f);
    // Sound runs on unscaled time, so a 0.5 s clip ends although the game's clock stands still.
    world.time().timeScale = 0.0f;
    s.play();
    world.runSeconds(0.6f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectOrDisablingTheSourceStopsIt) {
    AudioSource& s = makeSource(1.0f, true);
    s.play();
    world.frame(kFrame);
    object->setActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_FALSE(s.isPlaying()) << "an inactive object plays nothing";
    object->setActive(true);
    world.frame(kFrame);
    EXPECT_FALSE(s.isPlaying()) << "reactivating does not resume";

    // Now the object stays active and the component alone is switched off.
    s.play();
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
}

TEST(AudioOutputTest, ListenerVolumeIsClampedToZeroToOne) {
    struct Case {
        float set, expect;
    };
    AudioOutput out;
    for (Case c : {Case{0.5f, 0.5f}, Case{-1.0f, 0.0f}, Case{2.0f, 1.0f}, Case{1.0f, 1.0f},
                   Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        out.setListenerVolume(c.set);
        EXPECT_EQ(out.listenerVolume(), c.expect) << c.set;
    }
}

TEST(AudioOutputTest, TheWorldKeepsOneOutputAndItsVolume) {
    World world;
    AudioOutput& out = AudioOutput::of(world);
    out.setListenerVolume(0.0f);
    // The same object, so a volume set by one caller is seen by the others.
    EXPECT_EQ(&AudioOutput::of(world), &out);
    EXPECT_EQ(AudioOutput::of(world).listenerVolume(), 0.0f);
}

// An output that records what the sources ask of it.
class RecordingOutput : public AudioOutput {
  public:
    // The handle is the position in live. Entries are never removed, so a stopped voice keeps its
    // number and a restart gets a new one.
    int play(const AudioSource& s) override {
        plays.push_back(s.pitch);
        live.push_back(true);
        return static_cast<int>(live.size()) - 1;
    }
    // Keeps the latest update alone, enough to see which voice and volume were passed last.
    void update(int voice, const AudioSource& s) override { lastUpdate = {voice, s.volume}; }
    void pause(int voice) override { paused.push_back(voice); }
    void resume(int voice) override { resumed.push_back(voice); }
    void stop(int voice) override { live[voice] = false; }
    // Setting finished ends all voices at once, in place of a device that has played them out.
    bool playing(int voice) const override { return live[voice] && !finished; }
    void setListenerPose(Vec3 p, Quat) override { listenerAt = p; }

    std::vector<float> plays;
    std::vector<bool> live;
    std::vector<int> paused, resumed;
    // Voice -1 stands for no update yet, as real handles start at 0.
    std::pair<int, float> lastUpdate{-1, 0.0f};
    bool finished = false;
    Vec3 listenerAt;
};

class AudioSourceOnOutputTest : public AudioSourceTest {
  protected:
    // Registered while the fixture is constructed, before any test makes a source. The world owns
    // the output and out merely refers to it.
    AudioSourceOnOutputTest()
        : out(world.addService<AudioOutput>(std::make_unique<RecordingOutput>())) {}
    // The cast holds because the constructor is what put a RecordingOutput there.
    RecordingOutput& recorder() { return static_cast<RecordingOutput&>(out); }
    AudioOutput& out;
};

TEST_F(AudioSourceOnOutputTest, DrivesItsVoiceThroughTheOutput) {
    AudioSource& s = makeSource(1.0f, true);
    s.pitch = 1.5f;
    s.play();
    // Changed after play(), so it can reach the voice only through the update made during the next
    // frame.
    s.volume = 0.3f;
    world.frame(kFrame);
    EXPECT_EQ(recorder().plays, std::vector<float>{1.5f});
    EXPECT_EQ(recorder().lastUpdate, (std::pair<int, float>{0, 0.3f}));
    s.pause();
    s.unPause();
    EXPECT_EQ(recorder().paused, std::vector<int>{0});
    EXPECT_EQ(recorder().resumed, std::vector<int>{0});

    s.play();  // restarting lets the old voice go
    // The source has one voice at a time: voice 0 is stopped and the restart plays on voice 1.
    EXPECT_FALSE(recorder().live[0]);
    EXPECT_TRUE(recorder().live[1]);
    s.stop();
    EXPECT_FALSE(recorder().live[1]);
}

TEST_F(AudioSourceOnOutputTest, TheDeviceEndsAOneShotAndTheClockDoesNot) {
    AudioSource& s = makeSource(0.1f);
    s.play();
    // Five times the clip's length, yet the source believes its output and not its own clock.
    world.runSeconds(0.5f);  // past the clip's length: the device has not finished yet
    EXPECT_TRUE(s.isPlaying());
    recorder().finished = true;
    world.frame(kFrame);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceOnOutputTest, DestroyingTheObjectStopsItsVoice) {
    AudioSource& s = makeSource(1.0f, true);
    s.play();
    world.scene().destroy(*object);
    // The frame gives the world the chance to carry out the destruction. The recorder belongs to
    // the world, so it can still be asked afterwards.
    world.frame(kFrame);
    EXPECT_FALSE(recorder().live[0]);
}

TEST_F(AudioSourceOnOutputTest, TheListenerFollowsItsObject) {
    auto& ears = world.scene().createObject("camera");
    ears.addComponent<AudioListener>();
    ears.transform().setPosition({1, 2, 3});
    // The pose is passed on during the frame, so moving the object alone is not enough.
    world.frame(kFrame);
    EXPECT_EQ(recorder().listenerAt, (Vec3{1, 2, 3}));
}

}  // namespace
