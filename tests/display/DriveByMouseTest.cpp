#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/app/LaunchOptions.h"
#include "engine/core/audio/AudioOutput.h"
#include "engine/core/render/RenderSettings.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Application.h"
#include "engine/platform/SdlWindow.h"
#include "scenes/SceneRegistry.h"
#include "scenes/levels/DrivingTestGround.h"
#include "state/Keys.h"

using namespace engine;

namespace {

constexpr double kGasSeconds = 1.5;

// The whole windowed game on the driving test ground: a mouse press on the on-screen gas
// pedal, through SDL's event queue, the input, the interface and the pedal's handler, moves
// the car in real physics.
TEST(DriveByMouseTest, HoldingTheGasPedalWithTheMouseDrivesTheCar) {
    World world;
    world.log().setEcho(false);
    PhysicsWorld::install(world);
    UiEvents::install(world);
    AudioOutput::of(world);
    renderSettings(world);
    registerAllScenes(world);
    world.scenes().load(kDrivingTestGroundScene);

    LaunchOptions options;
    options.frames = 60;
    options.width = 640;
    options.height = 360;
    engine::Application app(world, options);
    ASSERT_EQ(app.run(), 0);  // the level has started and the car stands on its wheels

    GameObject* pedal = world.scene().find("GasPedal");
    GameObject* car = world.scene().findWithTag("Player");
    ASSERT_NE(pedal, nullptr);
    ASSERT_NE(car, nullptr);
    Vec2 at = pedal->getComponent<RectTransform>()->screenRect().center();
    Vec3 start = car->transform().position();
    EXPECT_EQ(world.keys().getInt(keys::Acc), 0);

    auto mouse = [&](bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = app.window().id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(at.y);
        SDL_PushEvent(&e);
    };
    mouse(true);
    // Frames take real time: run until the game has had a second and a half of gas.
    double pressedAt = world.time().time;
    for (int chunk = 0; chunk < 50 && world.time().time - pressedAt < kGasSeconds; ++chunk)
        ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(world.keys().getInt(keys::Acc), 1) << "the pedal is held";
    EXPECT_GT(world.keys().getFloat(keys::CarSpeed), 0.5f);
    EXPECT_GT(distance(car->transform().position(), start), 0.2f) << "the car has moved";

    mouse(false);
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(world.keys().getInt(keys::Acc), 0) << "let go";
}

}  // namespace
