// No flicker on the ground while driving: two frames of the proving ground seen straight down
// from over a car driving on it, the camera moved exactly some pixels' worth along the road
// between them. Every surface lying on the ground (grass, asphalt, paint, kerbs) must show the
// same colour at the same place on the ground, only shifted by the camera's motion; surfaces
// fighting for depth would swap colours from one frame to the next.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/app/LaunchOptions.h"
#include "engine/core/app/StartScene.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Application.h"
#include "engine/platform/OgreRenderer.h"
#include "engine/platform/PngFile.h"
#include "instruments/LightingManager.h"
#include "scenes/GameWorld.h"
#include "scenes/levels/TestDrive.h"

using namespace engine;

namespace {

constexpr int kWidth = 640, kHeight = 360;
constexpr float kHeightOverGround = 14.0f, kFieldOfView = 60.0f;
// A whole number of pixels of the low preset's smaller scene too (9 at 0.45 of the window), so
// the filtered scale-up samples the ground at the same places in both frames.
constexpr int kShiftPixels = 20;
constexpr float kCarSpeed = 20.0f;  // m/s, along the start straight
// The car and its shadow stay near the middle of the picture: those pixels are left out.
constexpr int kCarHalfWidth = 90, kCarHalfHeight = 110;
constexpr int kTolerance = 24;  // summed over the three channels

class GroundFlickerTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "redline-flicker-XXXXXX").string();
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
        app->renderer().setOverlayDrawer(nullptr);  // the ground alone, no interface over it
        app->step();
        app->step();  // the level has started
        auto* clock = world->scene().findComponent<LightingManager>();
        ASSERT_NE(clock, nullptr);
        clock->TimeSpeed = 0.0f;
        clock->TimeOfDay = 12.0f;  // noon, with shadows on the high preset
        for (Component* c : world->scene().components())
            if (auto* camera = dynamic_cast<Camera*>(c)) camera->setEnabled(false);
        eye = &world->scene().createObject("TopDown").addComponent<Camera>();
        eye->fieldOfView = kFieldOfView;
        eye->transform().setEulerAngles({90.0f, 0.0f, 0.0f});  // straight down, +Z up the picture
        eye->cullingMask = 1u << MeshRenderer::kDefaultLayer;  // no map markers
        car = world->scene().findWithTag("Player");
        ASSERT_NE(car, nullptr);
        for (int i = 0; i < 60; ++i) app->step();  // the car settles on its wheels
    }
    void TearDown() override {
        app.reset();
        world.reset();
        std::filesystem::remove_all(options.dataDir);
    }

    // A frame with the camera over this point of the ground, the car driving under it.
    RgbImage frameAt(float x, float z, const char* name) {
        car->getComponent<RigidBody>()->setVelocity({0, 0, kCarSpeed});
        eye->transform().setPosition({x, kHeightOverGround, z});
        app->renderer().keepNextFrame();
        app->step();
        RgbImage image = app->renderer().capture();
        if (const char* folder = std::getenv("REDLINE_PICTURES"))
            writePng(std::string(folder) + "/ground-" + name + "-" + GetParam() + ".png", image);
        return image;
    }

    LaunchOptions options;
    std::unique_ptr<World> world;
    std::unique_ptr<Application> app;
    Camera* eye = nullptr;
    GameObject* car = nullptr;
};

// Ground pixels of `before` that show another colour `shift` pixels lower and to the left in
// `after` (where the ground moves when the camera moves up the picture and to the right).
int changedPixels(const RgbImage& before, const RgbImage& after, int shift) {
    int changed = 0;
    for (int y = 0; y + shift < before.height; ++y)
        for (int x = shift; x < before.width; ++x) {
            bool nearCar = std::abs(x - before.width / 2) < kCarHalfWidth + shift &&
                           std::abs(y - before.height / 2) < kCarHalfHeight + shift;
            if (nearCar) continue;
            const auto* p = &before.pixels[(size_t(y) * before.width + x) * 3];
            const auto* q = &after.pixels[(size_t(y + shift) * after.width + x - shift) * 3];
            changed +=
                std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > kTolerance;
        }
    return changed;
}

TEST_P(GroundFlickerTest, TheGroundKeepsItsColoursAsTheCarDrivesOver) {
    // Metres of ground a pixel row covers, straight down from this height.
    const float metresPerPixel =
        2.0f * kHeightOverGround * std::tan(kFieldOfView / 2 * kDegToRad) / kHeight;
    const Vec3 start = car->transform().position();
    const float step = kShiftPixels * metresPerPixel;
    const RgbImage first = frameAt(start.x, start.z, "first");
    const RgbImage second = frameAt(start.x + step, start.z + step, "second");
    const int pixels = kWidth * kHeight;
    const int unshifted = changedPixels(first, second, 0);
    const int shifted = changedPixels(first, second, kShiftPixels);
    EXPECT_LT(shifted, pixels / 200) << "the ground's pixels keep their colour";
    EXPECT_GT(unshifted, 4 * shifted + pixels / 200)
        << "the picture has moved, and markings and grain show it";
}

INSTANTIATE_TEST_SUITE_P(Presets, GroundFlickerTest, ::testing::Values("low", "high"));

}  // namespace
