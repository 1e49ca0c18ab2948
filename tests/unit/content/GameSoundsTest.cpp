#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/audio/SoundLibrary.h"
#include "scenes/content/GameSounds.h"

using namespace engine;

namespace {

std::vector<Sound> allSounds() {
    std::vector<Sound> all;
    for (int i = 0; i < kSoundCount; ++i) all.push_back(static_cast<Sound>(i));
    return all;
}

// How far a sample strays from the straight line through the two before it. At a seamless
// loop point the first sample continues the last two no worse than anywhere inside the clip.
float strayAt(const std::vector<float>& s, size_t i) {
    const size_t n = s.size();
    return std::abs(s[i % n] - (2.0f * s[(i + n - 1) % n] - s[(i + n - 2) % n]));
}

bool loopsSeamlessly(const std::vector<float>& s) {
    float inside = 0.0f;
    for (size_t i = 2; i < s.size(); ++i) inside = std::max(inside, strayAt(s, i));
    return strayAt(s, 0) <= inside && strayAt(s, 1) <= inside;
}

SoundLibrary gameLibrary() {
    SoundLibrary library;
    addGameSounds(library);
    return library;
}

class GameSoundsTest : public ::testing::TestWithParam<Sound> {
  protected:
    static SoundLibrary& library() {
        static SoundLibrary shared = gameLibrary();  // made once: the music takes a while
        return shared;
    }
    static AudioClipPtr clip() { return library().get(soundName(GetParam())); }
};

TEST_P(GameSoundsTest, IsAShortAudibleClipWithinRange) {
    AudioClipPtr clip = GameSoundsTest::clip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, soundName(GetParam()));
    EXPECT_TRUE(clip->sampleRate == 22050 || clip->sampleRate == 44100);
    const float maxLength = GetParam() == Sound::MenuMusic ? 20.0f : 2.0f;
    EXPECT_GT(clip->length(), 0.02f);
    EXPECT_LE(clip->length(), maxLength);
    float peak = 0.0f;
    for (float s : clip->samples) {
        ASSERT_TRUE(std::isfinite(s));
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.5f) << "every clip is levelled, none is near silence";
}

TEST_P(GameSoundsTest, LoopsRunOnSeamlesslyAndOneShotsStartAndEndSilent) {
    const std::vector<float>& s = clip()->samples;
    if (library().loops(soundName(GetParam()))) {
        EXPECT_TRUE(loopsSeamlessly(s));
    } else {
        EXPECT_LT(std::abs(s.front()), 0.01f);
        EXPECT_LT(std::abs(s.back()), 0.01f);
    }
}

TEST_P(GameSoundsTest, IsMadeTheSameEveryTime) {
    SoundLibrary fresh = gameLibrary();
    EXPECT_EQ(fresh.get(soundName(GetParam()))->samples, clip()->samples);
}

INSTANTIATE_TEST_SUITE_P(EverySound, GameSoundsTest, ::testing::ValuesIn(allSounds()),
                         [](const auto& info) { return std::string(soundName(info.param)); });

TEST(GameSoundsCheck, TheSeamCheckCatchesAToneCutMidCycle) {
    std::vector<float> whole(1000), cut(1000);
    for (size_t i = 0; i < whole.size(); ++i) {
        whole[i] = std::sin(6.2831853f * 5.0f * i / whole.size());  // 5 cycles
        cut[i] = std::sin(6.2831853f * 5.3f * i / cut.size());
    }
    EXPECT_TRUE(loopsSeamlessly(whole));
    EXPECT_FALSE(loopsSeamlessly(cut));
}

// Scenes built in a bare world, as the tests build them, get their sounds all the same; the
// game world has every one registered from the start.
TEST(GameSoundsNames, ASoundIsRegisteredWhenFirstAddedToAnObject) {
    World world;
    GameObject& car = world.scene().createObject("car");
    AudioSource& engineNote = addSound(car, Sound::Engine);
    AudioSource& pop = addSound(car, Sound::ExhaustPop);
    SoundLibrary& library = SoundLibrary::of(world);
    EXPECT_EQ(engineNote.clip, library.get("engine"));
    ASSERT_TRUE(engineNote.clip);
    EXPECT_TRUE(engineNote.loop);
    EXPECT_EQ(pop.clip, library.get("pop"));
    EXPECT_FALSE(pop.loop);
    EXPECT_EQ(addSound(car, Sound::Engine).clip, engineNote.clip) << "made once, then shared";
    EXPECT_FALSE(library.has("countdown")) << "only what was asked for";
}

TEST(GameSoundsNames, EverySoundHasItsOwnNameInTheLibrary) {
    SoundLibrary library;
    addGameSounds(library);
    EXPECT_EQ(library.names().size(), static_cast<size_t>(kSoundCount));
    for (Sound s : allSounds()) EXPECT_TRUE(library.has(soundName(s))) << soundName(s);
    EXPECT_EQ(library.get("countdown"), library.get(soundName(Sound::CountdownBeep)));
    for (const char* loop : {"engine", "squeal", "pump", "skid", "music"})
        EXPECT_TRUE(library.loops(loop)) << loop;
    EXPECT_FALSE(library.loops("click"));
}

TEST(GameSoundsNames, AllClipsTogetherStayUnderFourMegabytes) {
    SoundLibrary library;
    addGameSounds(library);
    size_t bytes = 0;
    for (Sound s : allSounds()) bytes += library.get(soundName(s))->samples.size() * sizeof(float);
    EXPECT_LT(bytes, 4u << 20);
}

}  // namespace
