/*
 * Steps the application with a small SDL window and checks how it reacts to focus changes, a
 * resize and a quit request. Events are pushed into SDL's queue and take effect in a later step(),
 * so the tests step in short bounded loops where delivery or the display may lag.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/core/render/Camera.h"
#include "engine/platform/Application.h"
#include "engine/platform/OgreRenderer.h"
#include "engine/platform/SdlWindow.h"

using namespace engine;

namespace {

class ApplicationTest : public ::testing::Test {
  protected:
    ApplicationTest() {
        world.log().setEcho(false);
        options.width = 320;
        options.height = 240;
    }
    void pushWindowEvent(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = app().window().id();
        SDL_PushEvent(&e);
    }
    // Creates the application on first use, so options set before that call take effect. After
    // app_.reset() the next call builds a new one on the same world.
    platform::Application& app() {
        if (!app_) app_ = std::make_unique<platform::Application>(world, options);
        return *app_;
    }
    World world;
    LaunchOptions options;
    // Declared after world and options, from which it is built, so it is destroyed before them.
    std::unique_ptr<platform::Application> app_;
};

TEST_F(ApplicationTest, LosingFocusPausesAndResumingDropsTheMissedTime) {
    for (int i = 0; i < 3; ++i) app().step();
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    for (int i = 0; i < 3 && !world.paused(); ++i) app().step();
    ASSERT_TRUE(world.paused());
    // Counted only once the pause holds, because the steps before it may still have run frames.
    long frames = world.time().frameCount;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    app().step();
    EXPECT_EQ(world.time().frameCount, frames) << "no frame runs while paused";
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    // SDL may hand the event over one poll later.
    for (int i = 0; i < 3 && world.paused(); ++i) app().step();
    EXPECT_FALSE(world.paused());
    // The loop ends with the step that resumes, and that step itself runs the single new frame.
    EXPECT_EQ(world.time().frameCount, frames + 1);
    EXPECT_LT(world.time().unscaledDeltaTime, 0.05f) << "the paused 0.3 s must not be caught up";
}

TEST_F(ApplicationTest, TheWindowsNewSizeIsDrawnAtFullResolution) {
    for (const char* preset : {"high", "low"}) {
        options.preset = preset;
        // Drops the previous pass's application, so the next app() call builds one with the new
        // preset.
        app_.reset();
        world.scene().createObject("Camera").addComponent<Camera>();
        app().step();
        SDL_SetWindowSize(app().window().sdl(), 400, 300);
        // The display carries out the resize in its own time.
        for (int i = 0; i < 20 && app().renderer().width() != 400; ++i) {
            app().step();
            SDL_Delay(10);
        }
        EXPECT_EQ(app().window().pixelWidth(), 400) << preset;
        platform::RgbImage picture = app().renderer().capture();
        EXPECT_EQ(picture.width, 400) << preset;
        EXPECT_EQ(picture.height, 300) << preset;
        EXPECT_EQ(world.service<Screen>().width(), 400) << "the layout's screen follows";
    }
}

TEST_F(ApplicationTest, EndsWhenTheWindowIsClosed) {
    app().step();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(app().step());
}

}  // namespace
