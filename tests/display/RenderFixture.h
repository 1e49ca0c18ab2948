#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/platform/OgreRenderer.h"
#include "engine/platform/SdlWindow.h"

// A hidden window and a renderer shared by the tests of a suite (OGRE takes a while to start),
// and a fresh world for each test.
class RenderFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 320, kHeight = 240;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Draws a few frames and returns the picture.
    engine::RgbImage draw(int frames = 2);

    // A camera at the origin looking along +Z with a black background.
    engine::Camera& addCamera();
    engine::MeshRenderer& addBox(const char* name, engine::Vec3 position, engine::Color color,
                                 bool lit = false);

    static engine::SdlWindow* window;
    static engine::OgreRenderer* renderer;
    std::unique_ptr<engine::World> world;
};

// Where pixels of a colour are in a picture.
struct ColourSpot {
    int count = 0;
    float x = 0, y = 0;  // centre, in pixels from the top-left
};
using PixelTest = std::function<bool(int r, int g, int b)>;
ColourSpot find(const engine::RgbImage& image, const PixelTest& test);
bool isRed(int r, int g, int b);
bool isGreen(int r, int g, int b);
bool isBlue(int r, int g, int b);
// Number of distinct colours, counted coarsely (4 bits a channel).
int distinctColours(const engine::RgbImage& image);
