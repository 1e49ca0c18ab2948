/*
 * Drives a real application window with pushed SDL events, one step at a time, and checks pausing,
 * redrawing, resizing, preset choice, the frame-time read-out and ending through the world's state
 * and captured pictures. The fixture keeps one world and one set of options for a whole test, and
 * app() builds the application from them when first needed. Options therefore have to be set
 * before that first call, or be followed by app_.reset(). Such a reset keeps the world and its
 * keys, so it plays the part of closing the game and starting it again.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/core/KeyStore.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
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
    // The click lands at 160, 120, the middle of the 320 by 240 window the fixture asks for.
    void pushMouseButton(SDL_EventType what) {
        SDL_Event e{};
        e.type = what;
        e.button.windowID = app().window().id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = what == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = 160;
        e.button.y = 120;
        SDL_PushEvent(&e);
    }
    // Building waits until the first call, so a test can still change options in its body. After
    // app_.reset() the next call builds a new application, and references taken from the old one
    // are no longer valid.
    engine::Application& app() {
        if (!app_) app_ = std::make_unique<engine::Application>(world, options);
        return *app_;
    }
    World world;
    LaunchOptions options;
    // Declared last, so it is destroyed first, while the world and options it was built from still
    // exist.
    std::unique_ptr<engine::Application> app_;
};

TEST_F(ApplicationTest, LosingFocusPausesUntilAClickAndResumingDropsTheMissedTime) {
    for (int i = 0; i < 3; ++i) app().step();
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // The loop stops at the step that pauses, and gives up after three so that a lost event fails
    // the assertion below instead of hanging.
    for (int i = 0; i < 3 && !world.paused(); ++i) app().step();
    ASSERT_TRUE(world.paused());
    long frames = world.time().frameCount;
    // The sleep is six times the 0.05 s allowed below, so a resumed frame that counted the paused
    // time would clearly exceed the limit.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    app().step();
    EXPECT_EQ(world.time().frameCount, frames) << "no frame runs while paused";
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    for (int i = 0; i < 3; ++i) app().step();
    EXPECT_TRUE(world.paused()) << "the notice asks for a click or a touch";

    pushMouseButton(SDL_MOUSEBUTTONDOWN);
    // SDL may hand the event over one poll later.
    for (int i = 0; i < 3 && world.paused(); ++i) app().step();
    EXPECT_FALSE(world.paused());
    // The loop ends at the first step that finds the world running again, so exactly one frame has
    // been added since the pause.
    EXPECT_EQ(world.time().frameCount, frames + 1);
    EXPECT_LT(world.time().unscaledDeltaTime, 0.05f) << "the paused 0.3 s must not be caught up";
    pushMouseButton(SDL_MOUSEBUTTONUP);
    app().step();
    EXPECT_EQ(world.service<Input>().touchCount(), 0) << "the resuming click presses nothing";
}

// The mean brightness (0-255) of a band of the picture, from y0 to y1 in fractions of it.
float brightness(const RgbImage& image, float y0, float y1) {
    double sum = 0;
    int n = 0;
    // Rows run from the first bound up to but not including the second: 0.0 to 0.2 of a 240-row
    // picture is rows 0 to 47.
    for (int y = int(y0 * image.height); y < int(y1 * image.height); ++y)
        for (int x = 0; x < image.width; ++x, ++n)
            for (int k = 0; k < 3; ++k) sum += image.pixels[(size_t(y) * image.width + x) * 3 + k];
    // n counts pixels, each adding three channels to the sum, hence 3n; a band without rows gives
    // 0.
    return n ? float(sum / (3.0 * n)) : 0.0f;
}

// The share of a band's pixels that are near white: letters on the dark notice band.
float whiteShare(const RgbImage& image, float y0, float y1) {
    int n = 0, white = 0;
    for (int y = int(y0 * image.height); y < int(y1 * image.height); ++y)
        for (int x = 0; x < image.width; ++x, ++n) {
            const auto* p = &image.pixels[(size_t(y) * image.width + x) * 3];
            // All three channels must pass 200, so a strongly coloured pixel does not count as a
            // letter.
            white += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    return n ? float(white) / float(n) : 0.0f;
}

TEST_F(ApplicationTest, ThePausedGameSaysSoAndIsDrawnAgainWhenUncovered) {
    auto& camera = world.scene().createObject("Camera").addComponent<Camera>();
    camera.backgroundColor = {0.9f, 0.9f, 0.9f, 1.0f};
    for (int i = 0; i < 3; ++i) app().step();
    RgbImage running = app().renderer().capture();
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    for (int i = 0; i < 3 && !world.paused(); ++i) app().step();
    ASSERT_TRUE(world.paused());
    // Gives the paused picture a step of its own before it is captured.
    app().step();
    RgbImage paused = app().renderer().capture();
    EXPECT_LT(brightness(paused, 0.0f, 0.2f), brightness(running, 0.0f, 0.2f) * 0.6f)
        << "the picture is dimmed";
    EXPECT_GT(whiteShare(paused, 0.4f, 0.6f), 0.02f) << "the notice's letters across the middle";
    // No near-white pixel in the top 30 percent: the notice stays in the middle and the dimmed
    // background is not mistaken for letters.
    EXPECT_EQ(whiteShare(paused, 0.0f, 0.3f), 0.0f);

    // Another window covered it; the game itself has not moved on, but the window shows it again.
    camera.backgroundColor = {0.1f, 0.1f, 0.1f, 1.0f};
    // The background is now much darker, so a redraw would shift the top band's brightness;
    // staying within 2 levels shows that the old picture is still there.
    app().step();
    EXPECT_NEAR(brightness(app().renderer().capture(), 0.0f, 0.2f), brightness(paused, 0.0f, 0.2f),
                2.0f)
        << "nothing is drawn while nothing asks for it";
    pushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    for (int i = 0; i < 3; ++i) app().step();
    RgbImage uncovered = app().renderer().capture();
    // The dark background must show through by at least 40 levels, which the 2-level tolerance
    // above cannot explain.
    EXPECT_LT(brightness(uncovered, 0.0f, 0.2f), brightness(paused, 0.0f, 0.2f) - 40.0f)
        << "drawn again, as the scene is now";
    EXPECT_GT(whiteShare(uncovered, 0.4f, 0.6f), 0.02f) << "with the notice";
    EXPECT_TRUE(world.paused());
}

TEST_F(ApplicationTest, TheWindowsNewSizeIsDrawnAtFullResolution) {
    for (const char* preset : {"high", "low"}) {
        options.preset = preset;
        app_.reset();
        world.scene().createObject("Camera").addComponent<Camera>();
        app().step();
        // The window starts 320 wide, so a width of 400 can only come from this request. The wait
        // is bounded at twenty tries, after which the checks below report the failure.
        SDL_SetWindowSize(app().window().sdl(), 400, 300);
        // The display carries out the resize in its own time.
        for (int i = 0; i < 20 && app().renderer().width() != 400; ++i) {
            app().step();
            SDL_Delay(10);
        }
        // The window, the captured picture and the layout's screen each hold a size of their own,
        // and all have to follow the resize.
        EXPECT_EQ(app().window().pixelWidth(), 400) << preset;
        engine::RgbImage picture = app().renderer().capture();
        EXPECT_EQ(picture.width, 400) << preset;
        EXPECT_EQ(picture.height, 300) << preset;
        EXPECT_EQ(world.service<Screen>().width(), 400) << "the layout's screen follows";
    }
}

TEST_F(ApplicationTest, ThePresetIsTheCommandsThenThePlayersThenWhatSuitsTheGraphics) {
    // Xvfb draws with Mesa's software rasteriser.
    const std::string suiting(presetSuiting(app().renderer().deviceName()));
    EXPECT_EQ(suiting, "low") << app().renderer().deviceName();
    EXPECT_EQ(app().renderer().preset().name, suiting) << "nothing chosen yet";

    // The run starts on low, so one F2 press has to give high, a value the automatic choice did
    // not produce.
    SDL_Event f2{};
    f2.type = SDL_KEYDOWN;
    f2.key.windowID = app().window().id();
    f2.key.keysym.sym = SDLK_F2;
    SDL_PushEvent(&f2);
    app().step();
    EXPECT_EQ(app().renderer().preset().name, "high") << "F2 switches";
    EXPECT_EQ(world.keys().getString(kPresetKey), "high") << "and the save keeps it";

    app_.reset();
    EXPECT_EQ(app().renderer().preset().name, "high") << "the player's choice, the next time";
    // The saved key still says high here, so low can only come from the option.
    options.preset = "low";
    app_.reset();
    EXPECT_EQ(app().renderer().preset().name, "low") << "--preset overrides it";
    EXPECT_EQ(world.keys().getString(kPresetKey), "high") << "without changing the choice";

    // Low is still forced by the option, so the saved 0.75 applies to it; once high is asked for,
    // the same saved value is ignored and the scale is 1.0.
    world.keys().setFloat(kRenderScaleKey, 0.75f);
    app_.reset();
    EXPECT_EQ(app().renderer().preset().renderScale, 0.75f) << "the saved render scale";
    options.preset = "high";
    app_.reset();
    EXPECT_EQ(app().renderer().preset().renderScale, 1.0f) << "high draws at full size";
}

TEST_F(ApplicationTest, AFramesRunEndsAlsoWhenItNeverHasTheFocus) {
    // Set before the first app() call, so the application is built with the limit of five frames.
    options.frames = 5;
    app().step();
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    for (int i = 0; i < 3 && !world.paused(); ++i) app().step();
    ASSERT_TRUE(world.paused());
    // Should the run wait for the focus, a quit ends it after a while, and the test fails.
    std::promise<void> ended;
    std::atomic<bool> quitSent{false};
    // The watchdog waits up to ten seconds for the promise. If run() returns in time it leaves
    // without sending anything; otherwise it records the fact and pushes a quit, so that the main
    // thread is released.
    std::thread watchdog([&, done = ended.get_future()] {
        if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return;
        quitSent = true;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    EXPECT_EQ(app().run(), 0);
    // Has to come before the join, which would otherwise wait out the ten seconds and let the quit
    // be sent.
    ended.set_value();
    watchdog.join();
    EXPECT_FALSE(quitSent) << "the run waited for the focus";
    EXPECT_TRUE(world.paused());
}

TEST_F(ApplicationTest, F3SwitchesTheFrameTimeReadOutAcrossTheTop) {
    // The read-out's yellow letters on a black screen (no camera), in the top band.
    auto yellowOnTop = [&] {
        RgbImage picture = app().renderer().capture();
        int count = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const auto* p = &picture.pixels[(size_t(y) * picture.width + x) * 3];
                // Low blue is what separates yellow from white: a white pixel passes the first two
                // tests and fails the third.
                count += p[0] > 150 && p[1] > 150 && p[2] < 100;
            }
        return count;
    };
    options.showFrameTime = true;
    for (int i = 0; i < 3; ++i) app().step();
    EXPECT_GT(yellowOnTop(), 50) << "shown from the start with --frame-time";
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = app().window().id();
    key.key.keysym.sym = SDLK_F3;
    SDL_PushEvent(&key);
    for (int i = 0; i < 2; ++i) app().step();
    EXPECT_EQ(yellowOnTop(), 0) << "F3 hides it";
    // SDL copies a pushed event into its queue, so the same struct can be sent again.
    SDL_PushEvent(&key);
    for (int i = 0; i < 2; ++i) app().step();
    EXPECT_GT(yellowOnTop(), 50) << "and shows it again";
}

TEST_F(ApplicationTest, EndsWhenTheWindowIsClosed) {
    app().step();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // There is no retry loop here: the step right after the quit is pushed has to return false.
    EXPECT_FALSE(app().step());
}

}  // namespace
