/*
 * Checks that the sound library makes clips from registered generators on demand and hands them to
 * audio sources. The generators of the fixture count their calls and fill each clip with one
 * constant sample, so a test can tell how often a clip was made and by which generator.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/audio/SoundLibrary.h"

using namespace engine;

namespace {

// The library as the game fills it: named generators, one looping.
class SoundLibraryTest : public ::testing::Test {
  protected:
    SoundLibraryTest() {
        world.log().setEcho(false);
        library.add("beep", [this] { return made(0.5f); });
        // The last argument marks the sound as looping; beep leaves it out and plays once.
        library.add(
            "hum", [this] { return made(0.25f); }, true);
    }
    AudioClip made(float sample) {
        ++generated;
        AudioClip clip;
        clip.samples.assign(100, sample);
        return clip;
    }

    World world;
    // A reference to the library that belongs to world, so world has to be declared first.
    SoundLibrary& library = SoundLibrary::of(world);
    int generated = 0;
};

TEST_F(SoundLibraryTest, AClipIsMadeOnFirstRequestAndSharedUnderItsName) {
    EXPECT_EQ(&SoundLibrary::of(world), &library) << "one library a world";
    EXPECT_EQ(generated, 0) << "nothing made before it is asked for";
    AudioClipPtr beep = library.get("beep");
    ASSERT_TRUE(beep);
    // made() sets no name, so this one comes from the library.
    EXPECT_EQ(beep->name, "beep");
    EXPECT_EQ(beep->samples.front(), 0.5f);
    EXPECT_EQ(library.get("beep"), beep);
    EXPECT_EQ(generated, 1);
    EXPECT_EQ(library.get("no such sound"), nullptr);
    // Names are listed from registration: hum is here although its clip was never made.
    EXPECT_EQ(library.names(), (std::vector<std::string>{"beep", "hum"}));
}

TEST_F(SoundLibraryTest, SourcesLoopOnlyForLoopingSoundsAndAnUnknownNameStaysSilent) {
    GameObject& car = world.scene().createObject("car");
    AudioSource& hum = library.addSource(car, "hum");
    AudioSource& beep = library.addSource(car, "beep");
    EXPECT_EQ(hum.clip, library.get("hum"));
    EXPECT_TRUE(hum.loop);
    EXPECT_EQ(beep.clip, library.get("beep"));
    EXPECT_FALSE(beep.loop);

    // A source is added even for an unknown name, so the caller gets a valid reference with no
    // clip in it.
    AudioSource& missing = library.addSource(car, "horn");
    EXPECT_EQ(missing.clip, nullptr);
    EXPECT_FALSE(missing.loop);
    EXPECT_EQ(world.log().count("No sound \"horn\" for car; it stays silent"), 1);
}

TEST_F(SoundLibraryTest, ASoundRegisteredAgainIsMadeAfresh) {
    AudioClipPtr first = library.get("beep");
    // The new entry replaces generator, finished clip and loop flag together.
    library.add(
        "beep", [this] { return made(0.75f); }, true);
    AudioClipPtr second = library.get("beep");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->samples.front(), 0.75f);
    EXPECT_TRUE(library.loops("beep"));
}

}  // namespace
