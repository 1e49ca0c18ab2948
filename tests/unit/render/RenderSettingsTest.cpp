/*
 * Exercises the per-world render settings: one instance for each world, a link to the sun light
 * that clears when the light's object is destroyed, and a reset on scene change. Tests load small
 * registered scenes and run a frame before looking at the result.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/RenderSettings.h"

using namespace engine;

namespace {

class RenderSettingsTest : public ::testing::Test {
  protected:
    RenderSettingsTest() {
        world.log().setEcho(false);
        // Scene one changes both the sun and the ambient colour, while scene two touches neither,
        // so whatever is seen after loading two comes from the reset.
        world.scenes().registerScene(1, "one", [](Scene& s) {
            auto& sun = s.createObject("Sun").addComponent<Light>(LightType::Directional);
            RenderSettings& rs = renderSettings(s.world());
            rs.setSun(&sun);
            rs.ambientColor = Color::red();
        });
        world.scenes().registerScene(2, "two", [](Scene&) {});
    }
    World world;
};

TEST_F(RenderSettingsTest, IsOneServicePerWorld) {
    EXPECT_EQ(&renderSettings(world), &renderSettings(world));
}

TEST_F(RenderSettingsTest, ForgetsTheSunWhenItsObjectIsDestroyed) {
    world.scenes().load(1);
    world.runFrames(1);
    ASSERT_NE(renderSettings(world).sun(), nullptr);
    world.scene().destroy(*world.scene().find("Sun"));
    world.runFrames(1);
    EXPECT_EQ(renderSettings(world).sun(), nullptr);
}

TEST_F(RenderSettingsTest, ANewSceneStartsFromTheDefaults) {
    world.scenes().load(1);
    world.runFrames(1);
    // Proves the scene's own colour took hold first; otherwise the later check for the default
    // would pass without any reset.
    EXPECT_EQ(renderSettings(world).ambientColor, Color::red());
    world.scenes().load(2);
    world.runFrames(1);
    EXPECT_EQ(renderSettings(world).sun(), nullptr);
    EXPECT_EQ(renderSettings(world).ambientColor, RenderSettings::kDefaultAmbient);
}

TEST_F(RenderSettingsTest, ReplacingTheSunUnlinksTheOldOne) {
    auto& a = world.scene().createObject("a").addComponent<Light>();
    auto& bObject = world.scene().createObject("b");
    auto& b = bObject.addComponent<Light>();
    RenderSettings& rs = renderSettings(world);
    rs.setSun(&b);
    rs.setSun(&a);
    world.scene().destroy(bObject);
    world.runFrames(1);
    EXPECT_EQ(rs.sun(), &a) << "the old sun's end must not clear the new one";
}

}  // namespace
