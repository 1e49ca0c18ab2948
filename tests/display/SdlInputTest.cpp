/*
 * Pushes made-up SDL events through SDL's real queue and checks what the engine's input and
 * interface make of them. A test queues events with the helpers, then calls frame(), which hands
 * them to SdlInput and runs the world once. Buttons write their callbacks into a journal, and
 * took() reads and empties it, so a check sees only the calls since the previous one. Nothing
 * reaches the game until frame() is called, and events queued together are handled in the same
 * frame.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/InputField.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/platform/SdlInput.h"

using namespace engine;

namespace {

// A hidden SDL window and the engine's input behind it. Events are pushed into SDL's queue,
// polled as the game's loop does, and handed to SdlInput.
class SdlInputTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            // No X server: SDL's offscreen driver takes the same path through the event queue.
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        }
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    SdlInputTest()
        : window(SDL_CreateWindow("input test", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN)),
          events(UiEvents::install(world)),
          input(world.service<Input>()),
          sdl(input, world.service<Screen>(), window, world.log()) {
        world.log().setEcho(false);
        canvas.addComponent<Canvas>();
        // Creating the window may queue events of its own; they are dropped so that a test sees
        // only what it pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    ~SdlInputTest() override { SDL_DestroyWindow(window); }

    // The rectangle is in canvas units, which the tests treat as window pixels from the top left.
    // The "gas" button at {1100, 500, 120, 200} spans x 1100 to 1220 and y 500 to 700, so a press
    // at (1150, 600) hits it.
    Button& button(const std::string& name, Rect r) {
        GameObject& o = world.scene().createObject(name, &canvas);
        o.addComponent<RectTransform>().place({0, 0}, r.min(), r.size());
        o.addComponent<Image>();
        Button& b = o.addComponent<Button>();
        b.onPress.push_back([this, name] { journal.push_back(name + ":press"); });
        b.onRelease.push_back([this, name] { journal.push_back(name + ":release"); });
        b.onClick.push_back([this, name] { journal.push_back(name + ":click"); });
        return b;
    }

    void push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        // SDL returns 1 only when the event was queued; 0 means that a filter dropped it and a
        // negative value is an error.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void mouseButton(bool down, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1, so callers divide pixels
    // by 1280 and 720.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.pressure = 1.0f;
        push(e);
    }
    void key(bool down, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = SDL_GetWindowID(window);
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        push(e);
    }
    // The game loop's turn: poll SDL, hand the events over, run one frame.
    void frame() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) sdl.handleEvent(e);
        // Events go in first, then the input's frame begins, then the world runs and can react to
        // them. What the world changes during its turn is seen by beginFrame only on the next
        // call.
        sdl.beginFrame();
        world.frame(0.02f);
    }
    std::vector<std::string> took() { return std::exchange(journal, {}); }

    // Members are initialised in this order, whatever the constructor's list says. The window and
    // the input must come before sdl, which is built from them, and the canvas is ready when the
    // constructor's body uses it.
    World world;
    SDL_Window* window;
    UiEvents& events;
    Input& input;
    SdlInput sdl;
    GameObject& canvas = world.scene().createObject("canvas");
    std::vector<std::string> journal;
    using Calls = std::vector<std::string>;
};

TEST_F(SdlInputTest, MouseClickOnAButtonFiresItsEvents) {
    ASSERT_NE(window, nullptr) << SDL_GetError();
    button("gas", {1100, 500, 120, 200});
    mouseButton(true, 1150, 600);
    frame();
    EXPECT_EQ(took(), (Calls{"gas:press"}));
    mouseButton(false, 1150, 600);
    frame();
    EXPECT_EQ(took(), (Calls{"gas:release", "gas:click"}));
}

TEST_F(SdlInputTest, FingersAreRoutedOneByOneAndTheMouseCopyIsIgnored) {
    button("gas", {1100, 500, 120, 200});
    button("left", {40, 560, 120, 120});
    finger(SDL_FINGERDOWN, 501, 1150.0f / 1280, 600.0f / 720);
    // On a real screen SDL also reports the first finger as the mouse; that copy must not
    // press anything a second time.
    mouseButton(true, 1150, 600, SDL_TOUCH_MOUSEID);
    frame();
    finger(SDL_FINGERDOWN, 502, 100.0f / 1280, 600.0f / 720);
    frame();
    // Each button reports one press although three downs were sent, so the mouse copy added
    // nothing.
    EXPECT_EQ(took(), (Calls{"gas:press", "left:press"}));
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_NEAR(input.touches()[1].position.x, 100.0f, 0.01f);

    // The finger ends at (640, 360), outside the button. The pedal must still be released, but a
    // release elsewhere is no click.
    finger(SDL_FINGERMOTION, 501, 0.5f, 0.5f);  // slides off the pedal
    finger(SDL_FINGERUP, 501, 0.5f, 0.5f);
    frame();
    EXPECT_EQ(took(), (Calls{"gas:release"}));
    finger(SDL_FINGERUP, 502, 100.0f / 1280, 600.0f / 720);
    frame();
    EXPECT_EQ(took(), (Calls{"left:release", "left:click"}));
}

TEST_F(SdlInputTest, LosingFocusReleasesTheHeldPedal) {
    button("gas", {1100, 500, 120, 200});
    finger(SDL_FINGERDOWN, 9, 1150.0f / 1280, 600.0f / 720);
    frame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(e);
    frame();
    // The finger never lifts, so the release comes from the lost focus alone, and it must not
    // count as a click.
    EXPECT_EQ(took(), (Calls{"gas:press", "gas:release"}));
}

TEST_F(SdlInputTest, KeysReachTheGameByName) {
    key(true, SDLK_w);
    key(true, SDLK_LEFT);
    frame();
    EXPECT_TRUE(input.getKeyDown(KeyCode::W));
    // The left key on its own pushes the axis fully to the negative side.
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), -1.0f);
    key(false, SDLK_w);
    frame();
    EXPECT_TRUE(input.getKeyUp(KeyCode::W));
}

TEST_F(SdlInputTest, EditingAFieldTurnsTextEntryOnAndTypedTextArrives) {
    GameObject& o = world.scene().createObject("name", &canvas);
    o.addComponent<RectTransform>().place({0, 0}, {100, 100}, {400, 60});
    InputField& field = o.addComponent<InputField>();
    frame();
    EXPECT_FALSE(SDL_IsTextInputActive()) << "no keyboard until a field is edited";
    finger(SDL_FINGERDOWN, 1, 200.0f / 1280, 130.0f / 720);
    frame();
    finger(SDL_FINGERUP, 1, 200.0f / 1280, 130.0f / 720);
    frame();
    // The tap starts the editing inside world.frame(), after beginFrame has had its turn. One more
    // frame lets SdlInput see it and switch SDL's text entry on.
    frame();
    EXPECT_TRUE(SDL_IsTextInputActive());

    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(window);
    // Letters outside ASCII take several bytes in UTF-8: these six characters fill eight bytes.
    // Comparing the field's text shows that none were split or lost.
    SDL_strlcpy(e.text.text, "Zoë 東", sizeof e.text.text);
    push(e);
    frame();
    EXPECT_EQ(field.text(), "Zoë 東");
    key(true, SDLK_RETURN);
    frame();
    // As when editing began, a second frame is needed before SDL's text entry follows.
    frame();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlInputTest, MachineWithoutControllersOrSensorsJustWorks) {
    frame();
    EXPECT_EQ(input.gamepad(), nullptr);
    // The request waits in the input until the next frame collects it. It must be taken even with
    // no gamepad, or it would still be pending afterwards.
    input.rumble(1.0f, 1.0f, 0.3f);
    frame();
    EXPECT_FALSE(input.takeRumbleRequest()) << "the request was handed to SDL";
    EXPECT_EQ(input.acceleration(), (Vec3{0, 0, 0}));
}

// At rest a sensor reports the push against gravity, so an upright device reads +g on y while the
// pull is down; the result flips the sign and is in units of g. In landscape the axes also swap:
// device (0.7g, 0.5g) gives screen x = 0.5 and y = -0.7.
TEST(SdlAcceleration, DeviceAxesBecomeScreenAxesTowardsThePull) {
    const float g = SDL_STANDARD_GRAVITY;
    struct Case {
        const char* what;
        float device[3];
        SDL_DisplayOrientation orientation;
        Vec3 expected;
    } cases[] = {
        {"flat, face up", {0, 0, g}, SDL_ORIENTATION_PORTRAIT, {0, 0, -1}},
        {"upright portrait", {0, g, 0}, SDL_ORIENTATION_PORTRAIT, {0, -1, 0}},
        // Held in landscape with the device's right side up, tilted like a wheel to the right:
        // gravity pulls towards the screen's right edge.
        {"landscape tilted right",
         {g * 0.7f, g * 0.5f, 0},
         SDL_ORIENTATION_LANDSCAPE,
         {0.5f, -0.7f, 0}},
        {"landscape flipped", {-g, 0, 0}, SDL_ORIENTATION_LANDSCAPE_FLIPPED, {0, -1, 0}},
        {"portrait flipped", {0, -g, 0}, SDL_ORIENTATION_PORTRAIT_FLIPPED, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        Vec3 a = SdlInput::accelerationOnScreen(c.device, c.orientation);
        EXPECT_NEAR(a.x, c.expected.x, 1e-5f) << c.what;
        EXPECT_NEAR(a.y, c.expected.y, 1e-5f) << c.what;
        EXPECT_NEAR(a.z, c.expected.z, 1e-5f) << c.what;
    }
}

}  // namespace
