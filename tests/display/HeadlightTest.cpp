// Headlights at night on the test drive, through the whole windowed game: the road ahead of
// the car is brighter with the dipped beam on than with the lamps off, and brighter again
// with the main beam, on both presets. With REDLINE_PICTURES set to a folder, the pictures
// are also written there to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/KeyStore.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/app/LaunchOptions.h"
#include "engine/core/app/StartScene.h"
#include "engine/platform/Application.h"
#include "engine/platform/OgreRenderer.h"
#include "engine/platform/PngFile.h"
#include "instruments/LightingManager.h"
#include "scenes/GameWorld.h"
#include "scenes/levels/TestDrive.h"
#include "vehicle/LightsController.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kStartFrames = 120;  // the car settles on its springs, the camera behind it
constexpr int kSettleFrames = 20;  // lamps fade in
// The road just ahead of the car in the chase view: above its roof, below the horizon.
constexpr float kRoadLeft = 0.38f, kRoadRight = 0.62f, kRoadTop = 0.28f, kRoadBottom = 0.4f;

double meanBrightness(const RgbImage& image) {
    double sum = 0;
    int n = 0;
    for (int y = int(kRoadTop * image.height); y < int(kRoadBottom * image.height); ++y)
        for (int x = int(kRoadLeft * image.width); x < int(kRoadRight * image.width); ++x) {
            const auto* p = &image.pixels[(size_t(y) * image.width + x) * 3];
            sum += p[0] + p[1] + p[2];
            ++n;
        }
    return sum / (3.0 * n);
}

class HeadlightTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "redline-lamps-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        options.dataDir = pattern;
        options.width = kWidth;
        options.height = kHeight;
        options.preset = GetParam();
        options.scene = std::string(kTestDriveScene);
        world = makeGameWorld(options);
        world->log().setEcho(false);
        world->keys().setInt("StageFirst", 1);
        ASSERT_TRUE(loadStartScene(world->scenes(), options.scene));
        app = std::make_unique<Application>(*world, options);
        app->step();
        app->step();  // the clock has started
        auto* clock = world->scene().findComponent<LightingManager>();
        ASSERT_NE(clock, nullptr);
        clock->TimeSpeed = 0.0f;
        clock->TimeOfDay = 0.0f;  // midnight
        switches = world->scene().findComponent<LightsController>();
        for (int i = 0; i < kStartFrames; ++i) app->step();
        ASSERT_NE(switches, nullptr);
    }
    void TearDown() override {
        app.reset();
        world.reset();
        std::filesystem::remove_all(options.dataDir);
    }

    // The road's brightness after the lamps have settled; the picture goes to the folder.
    double road(const char* lamps) {
        for (int i = 0; i < kSettleFrames; ++i) app->step();
        app->renderer().keepNextFrame();
        app->step();
        const RgbImage image = app->renderer().capture();
        if (const char* folder = std::getenv("REDLINE_PICTURES"))
            writePng(std::string(folder) + "/night-" + lamps + "-" + GetParam() + ".png", image);
        return meanBrightness(image);
    }

    LaunchOptions options;
    std::unique_ptr<World> world;
    std::unique_ptr<Application> app;
    LightsController* switches = nullptr;
};

TEST_P(HeadlightTest, TheBeamsLightTheRoadAhead) {
    const double off = road("off");
    switches->LowBeam();
    const double dipped = road("dipped");
    switches->HighBeam();
    const double main = road("main");
    EXPECT_GT(dipped, 1.8 * off) << "the dipped beam lights the road";
    EXPECT_GT(main, 1.15 * dipped) << "the main beam adds to it";
}

INSTANTIATE_TEST_SUITE_P(Presets, HeadlightTest, ::testing::Values("low", "high"));

}  // namespace
