// The sky a driving level shows follows its clock, in every camera: the screen's, the mirror's
// and the map's.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/RenderSettings.h"
#include "instruments/LightingManager.h"
#include "scenes/prefabs/DayNight.h"

using namespace engine;

namespace {

// The channels summed, so white with every channel at 1 gives 3.
float brightness(Color c) {
    return c.r + c.g + c.b;
}

// A scene with three cameras under one day-night setup, loaded again for each hour a test asks
// for.
class SkyOfTheHourTest : public ::testing::Test {
  protected:
    SkyOfTheHourTest() {
        world.log().setEcho(false);
        // The builder runs at each load, not here, and reads hour through the captured this; that
        // is how one registered scene serves every hour.
        world.scenes().registerScene(1, "level", [this](Scene& s) {
            s.createObject("Eye").addComponent<Camera>();
            auto& mirror = s.createObject("MirrorEye").addComponent<Camera>();
            mirror.targetTexture = makeRenderTexture("mirror", 32, 32);
            auto& map = s.createObject("MapEye").addComponent<Camera>();
            map.targetTexture = makeRenderTexture("map", 32, 32);
            DayNightSetup setup;
            // A still clock keeps the sky at startHour through the frames that at() runs.
            setup.hoursPerSecond = 0.0f;
            setup.restart = true;
            setup.startHour = hour;
            buildDayNight(s, setup);
        });
    }
    // The level at this hour, a few frames in.
    const RenderSettings& at(int h) {
        // Set before the load, as the scene's builder reads it then.
        hour = h;
        world.scenes().load(1);
        world.runFrames(3);
        return renderSettings(world);
    }
    std::vector<Camera*> cameras() {
        std::vector<Camera*> all;
        for (const char* name : {"Eye", "MirrorEye", "MapEye"})
            all.push_back(world.scene().find(name)->getComponent<Camera>());
        return all;
    }

    World world;
    int hour = 12;
};

TEST_F(SkyOfTheHourTest, NoonIsBrightAndBlueMidnightDarkInEveryCamera) {
    // Copied, since at() returns a reference and the midnight load that follows must not change
    // the noon values compared below.
    const Sky noon = at(12).sky;
    EXPECT_TRUE(noon.enabled);
    EXPECT_GT(noon.zenith.b, noon.zenith.r + 0.3f) << "a blue sky";
    EXPECT_GT(brightness(noon.sun), 2.0f) << "the sun's disc";
    for (Camera* c : cameras()) EXPECT_EQ(c->backgroundColor, noon.haze) << c->gameObject().name();

    const RenderSettings& midnight = at(0);
    EXPECT_LT(brightness(midnight.sky.zenith), brightness(noon.zenith) / 5);
    EXPECT_LT(brightness(midnight.sky.haze), 0.3f);
    EXPECT_EQ(brightness(midnight.sky.sun), 0.0f) << "no sun at night";
    for (Camera* c : cameras())
        EXPECT_EQ(c->backgroundColor, midnight.sky.haze) << c->gameObject().name() << " at night";
    EXPECT_EQ(midnight.fog.color, midnight.sky.haze) << "the fog melts into the horizon";
}

TEST_F(SkyOfTheHourTest, DuskReddensTheSun) {
    // Red must lead blue by more than 0.3, the reverse of the noon zenith, where blue leads red by
    // that much.
    const Color dusk = at(18).sky.sun;
    EXPECT_GT(dusk.r, dusk.b + 0.3f);
}

}  // namespace
