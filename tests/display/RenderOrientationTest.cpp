/*
 * Draws a red box to the right and a green one above the centre, and saves the picture as a PNG to
 * look at.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/core/render/RenderSettings.h"
#include "engine/platform/OgreRenderer.h"
#include "engine/platform/SdlWindow.h"

using namespace engine;

namespace {

TEST(RenderOrientation, RedBoxAtPlusXIsOnTheRight) {
    platform::SdlWindow window({"test", 320, 240, false, true});
    World world;
    // Declared after the world, so it is destroyed before it.
    platform::OgreRenderer renderer(window, *platform::presetNamed("high"));
    world.addSystem(renderer);
    Scene& s = world.scene();
    auto& cam = s.createObject("Camera").addComponent<Camera>();
    cam.backgroundColor = Color::black();
    auto box = std::make_shared<const Mesh>(shapes::box({1, 1, 1}));
    auto& red = s.createObject("Red").addComponent<MeshRenderer>(
        box, makeMaterial("red", Color::red(), Color::black(), false));
    red.transform().setPosition({2, 0, 6});
    auto& green = s.createObject("Green").addComponent<MeshRenderer>(
        box, makeMaterial("green", Color::green(), Color::black(), false));
    green.transform().setPosition({0, 1.5f, 6});
    world.runFrames(3);
    renderer.saveScreenshot("/tmp/orient.png");
    // The world must let go of the renderer here, because the renderer is destroyed first and the
    // world would otherwise still refer to it.
    world.removeSystem(renderer);
}

}  // namespace
