/*
 * Checks that a camera's culling mask decides which layers it draws, for ordinary and for static
 * objects.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"

using namespace engine;

namespace {

constexpr int kMarkerLayer = 8;

class RenderLayersTest : public RenderFixture {};

// Map markers are seen by the map camera only: a camera draws the layers of its culling mask.
TEST_F(RenderLayersTest, ACameraDrawsOnlyTheLayersOfItsCullingMask) {
    Camera& camera = addCamera();
    addBox("scenery", {-1.0f, 0.0f, 5.0f}, Color::green());
    MeshRenderer& marker = addBox("marker", {1.0f, 0.0f, 5.0f}, Color::red());
    marker.layer = kMarkerLayer;
    auto all = draw();
    EXPECT_GT(find(all, isGreen).count, 100);
    EXPECT_GT(find(all, isRed).count, 100) << "every layer by default";

    // Clears bit 8 alone, so scenery on the other layers must stay visible.
    camera.cullingMask = Camera::kAllLayers & ~(1u << kMarkerLayer);
    auto without = draw();
    EXPECT_GT(find(without, isGreen).count, 100);
    EXPECT_EQ(find(without, isRed).count, 0);
}

// A static object must not lose its layer when it is batched. The first mask would show a marker
// that had slipped to the default layer; the second would miss it.
TEST_F(RenderLayersTest, StaticSceneryOffTheDefaultLayerKeepsItsLayer) {
    Camera& camera = addCamera();
    MeshRenderer& marker = addBox("marker", {0.0f, 0.0f, 5.0f}, Color::red());
    marker.isStatic = true;
    marker.layer = kMarkerLayer;
    camera.cullingMask = 1u << MeshRenderer::kDefaultLayer;
    EXPECT_EQ(find(draw(), isRed).count, 0);
    camera.cullingMask = 1u << kMarkerLayer;
    EXPECT_GT(find(draw(), isRed).count, 100);
}

}  // namespace
