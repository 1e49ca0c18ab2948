// A renderer's far model: each camera draws the model for its own distance from the object, in
// the same frame, and nothing beyond the distance when there is no far model.

#include "RenderFixture.h"

using namespace engine;

namespace {

using FarModelTest = RenderFixture;

constexpr float kFarFrom = 10.0f;

bool isWhite(int r, int g, int b) {
    return r > 200 && g > 200 && b > 200;
}

// A box on the object, and as its far model beyond kFarFrom a box a metre to the right of it
// (to the left when seen from behind), in plain unlit white.
MeshRenderer& addSwitchingBox(World& world, Vec3 at) {
    auto& r = world.scene()
                  .createObject("Switching")
                  .addComponent<MeshRenderer>(
                      makeMesh(shapes::box({1, 1, 1})),
                      makeMaterial("white", Color::white(), Color::black(), false));
    r.farMesh = makeMesh(transformed(shapes::box({1, 1, 1}), {{1.0f, 0, 0}, Quat::identity()}));
    r.farFrom = kFarFrom;
    r.transform().setPosition(at);
    return r;
}

// Where the white box shows, in window pixels from the middle (positive: right of it).
float offCentre(const RgbImage& image) {
    ColourSpot spot = find(image, isWhite);
    EXPECT_GT(spot.count, 30);
    return spot.x - image.width / 2.0f;
}

TEST_F(FarModelTest, TheCameraDrawsTheModelForItsDistance) {
    addCamera();
    MeshRenderer& box = addSwitchingBox(*world, {0, 0, 6});
    EXPECT_NEAR(offCentre(draw()), 0.0f, 2.0f) << "the near model";

    box.transform().setPosition({0, 0, 14});
    EXPECT_GT(offCentre(draw()), 10.0f) << "the far model";

    box.farMesh = nullptr;  // a part too small to draw out there
    EXPECT_EQ(find(draw(), isWhite).count, 0);

    box.farFrom = 0.0f;  // no far model: drawn at any distance
    EXPECT_NEAR(offCentre(draw()), 0.0f, 2.0f);
}

// "low" draws the detailed model only as near as its share of the distance, every model alike.
TEST_F(FarModelTest, APresetWithLessDetailReachSwitchesNearer) {
    addCamera();
    MeshRenderer& box = addSwitchingBox(*world, {0, 0, 6});
    box.farFrom = 30.0f;
    RenderPreset low = *presetNamed("low");
    const float reach = low.detailReach * box.farFrom;
    ASSERT_LT(reach, 6.0f) << "the low preset's detailed models end before 6 m";
    ASSERT_GT(reach, 3.0f);
    renderer->setPreset(low);
    EXPECT_GT(offCentre(draw()), 8.0f) << "6 m away: the far model already";

    box.transform().setPosition({0, 0, 3});
    EXPECT_NEAR(offCentre(draw()), 0.0f, 3.0f) << "within its reach: the near model";

    low.detailReach = 1.0f;
    renderer->setPreset(low);
    box.transform().setPosition({0, 0, 6});
    EXPECT_NEAR(offCentre(draw()), 0.0f, 3.0f) << "a full reach: near again at 6 m";
}

TEST_F(FarModelTest, TwoCamerasInOneFrameEachDrawTheirOwnModel) {
    // The same box seen 6 m away on the left half and 20 m away from behind on the right.
    Camera& near = addCamera();
    near.rect = {0.0f, 0.0f, 0.5f, 1.0f};
    Camera& far = addCamera();
    far.rect = {0.5f, 0.0f, 0.5f, 1.0f};
    far.depth = 1;
    far.fieldOfView = 20;
    far.transform().setPosition({0, 0, 26});
    far.transform().setEulerAngles({0, 180, 0});
    addSwitchingBox(*world, {0, 0, 6});
    RgbImage image = draw();
    RgbImage left = image, right = image;
    // Each half's white, as a spot in its own half: blank the other half.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            RgbImage& blank = x < image.width / 2 ? right : left;
            for (int c = 0; c < 3; ++c) blank.pixels[(size_t(y) * image.width + x) * 3 + c] = 0;
        }
    const float quarter = image.width / 4.0f;
    EXPECT_NEAR(find(left, isWhite).x, quarter, 2.0f) << "near: the box on the object";
    // From behind, the far model's box a metre to the object's right shows left of the middle.
    EXPECT_LT(find(right, isWhite).x, 3.0f * quarter - 5.0f) << "far: the box beside it";
    EXPECT_GT(find(right, isWhite).count, 30);
}

}  // namespace
