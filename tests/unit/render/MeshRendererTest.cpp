/*
 * Checks which colour, glow and mesh a MeshRenderer reports. Colour and glow come from the shared
 * material until the renderer has a colour of its own, and the mesh depends on the distance asked
 * about.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/render/MeshRenderer.h"

using namespace engine;

namespace {

TEST(MeshRenderer, OwnColourReplacesTheMaterialsAndTintsItsGlow) {
    World world;
    auto lamp = makeMaterial("lamp on", Color::white(), {2, 2, 2, 1}, false);
    auto& lens = world.scene().createObject("lens").addComponent<MeshRenderer>(nullptr, lamp);
    EXPECT_EQ(lens.color(), Color::white());
    EXPECT_EQ(lens.emission(), (Color{2, 2, 2, 1}));
    lens.setColor({0.4f, 0.0f, 0.0f, 1});
    EXPECT_EQ(lens.color(), (Color{0.4f, 0, 0, 1}));
    // The glow is the material's emission times the own colour, channel by channel: 2 x 0.4 = 0.8
    // in red, nothing in green and blue.
    EXPECT_EQ(lens.emission(), (Color{0.8f, 0, 0, 1})) << "a red lens glows red";
    lamp->color = Color::blue();
    EXPECT_EQ(lens.color(), (Color{0.4f, 0, 0, 1})) << "the material no longer decides the colour";
    // The material has turned blue meanwhile, yet its glow returns as 2, 2, 2: the material's own
    // colour does not tint it.
    lens.clearColor();
    EXPECT_EQ(lens.color(), Color::blue());
    EXPECT_EQ(lens.emission(), (Color{2, 2, 2, 1}));
}

TEST(MeshRenderer, WithoutAMaterialItIsPlainWhite) {
    World world;
    auto& r = world.scene().createObject("r").addComponent<MeshRenderer>();
    EXPECT_EQ(r.color(), Color::white());
    EXPECT_EQ(r.emission(), Color::black());
}

TEST(MeshRenderer, AFarModelTakesOverBeyondItsDistance) {
    World world;
    auto near = makeMesh(Mesh{}), far = makeMesh(Mesh{});
    auto& r = world.scene().createObject("r").addComponent<MeshRenderer>(near, nullptr);
    struct Case {
        MeshPtr farMesh;
        float farFrom, distance;
        MeshPtr drawn;
    };
    // A farFrom of 0 turns the far model off, even at 500 m. With a distance set but no far mesh,
    // nothing is drawn beyond it.
    for (const Case& c : {Case{far, 0.0f, 500.0f, near}, Case{far, 20.0f, 19.9f, near},
                          Case{far, 20.0f, 20.1f, far}, Case{nullptr, 20.0f, 20.1f, nullptr},
                          Case{nullptr, 20.0f, 5.0f, near}}) {
        r.farMesh = c.farMesh;
        r.farFrom = c.farFrom;
        EXPECT_EQ(r.meshAt(c.distance), c.drawn) << c.farFrom << " at " << c.distance;
    }
}

}  // namespace
