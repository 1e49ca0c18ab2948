/*
 * Translates SDL events into calls on the input feed and carries text entry and rumble requests
 * the other way. handleEvent passes an event to its handler, which drops duplicates and unmapped
 * parts, converts positions to screen pixels and reports to the feed. The controller and finger
 * maps hold what is currently open or touching, so that later events find the id given at the
 * first one. beginFrame applies the game's requests to SDL. The destructor closes the devices
 * before it shuts down the subsystems they belong to.
 */
#include "engine/platform/SdlInput.h"

#include <algorithm>
#include <string>

#include "engine/platform/SdlKeys.h"

namespace engine {

namespace {

constexpr float kAxisMax = 32767.0f;
constexpr float kRumbleMax = 65535.0f;

// A Sint16 reaches one step further below zero than above it: -32768 / 32767 is about -1.00003,
// which the clamp brings back to -1.
float axisValue(Sint16 raw) {
    return std::max(-1.0f, raw / kAxisMax);
}

}  // namespace

SdlInput::SdlInput(Input& input, const Screen& screen, SDL_Window* window, Log& log)
    : input_(input), feed_(input.feed()), screen_(screen), window_(window), log_(log) {
    // Desktop SDL starts with text entry on; the game turns it on only while a field is edited.
    SDL_StopTextInput();
    // A subsystem that fails to start is only logged, so the game still runs with the remaining
    // kinds of input.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        log_.info(std::string("No game controller support: ") + SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0)
        openAccelerometer();
    else
        log_.info(std::string("No sensor support: ") + SDL_GetError());
}

SdlInput::~SdlInput() {
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    // The checks skip a subsystem that never started, since the constructor carries on after such
    // a failure.
    if (SDL_WasInit(SDL_INIT_SENSOR)) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::openAccelerometer() {
    // Takes the first accelerometer that opens. If one fails to open, the pointer stays null and
    // the search goes on to the next sensor.
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
    if (accelerometer_)
        log_.info(std::string("Tilt steering: ") + SDL_SensorGetName(accelerometer_));
}

Vec3 SdlInput::accelerationOnScreen(const float deviceSi[3], SDL_DisplayOrientation orientation) {
    // SDL reports the push that holds the device up; the game wants the pull of gravity.
    float x = -deviceSi[0] / SDL_STANDARD_GRAVITY;
    float y = -deviceSi[1] / SDL_STANDARD_GRAVITY;
    float z = -deviceSi[2] / SDL_STANDARD_GRAVITY;
    switch (orientation) {
        // Example: held still this way up, the push is along the device's +x, about {9.8, 0, 0}.
        // That gives x = -1 and y = 0, so the result is {0, -1, 0}: one g towards the bottom of
        // the screen.
        case SDL_ORIENTATION_LANDSCAPE:  // the device's right side is up
            return {-y, x, z};
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
            return {y, -x, z};
        case SDL_ORIENTATION_PORTRAIT_FLIPPED:
            return {-x, -y, z};
        default:
            return {x, y, z};
    }
}

// SDL gives mouse positions in window units, which can be coarser than pixels. With a window 1280
// wide and a screen of 2560 pixels, x = 640 becomes 640 * 2560 / 1280 = 1280. Without a window, or
// with a size of zero, the position passes through unscaled, which also avoids dividing by zero.
Vec2 SdlInput::mouseToPixels(int x, int y) const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return {static_cast<float>(x), static_cast<float>(y)};
    return {x * screen_.size().x / w, y * screen_.size().y / h};
}

std::optional<int> SdlInput::fingerFor(SDL_TouchID device, SDL_FingerID finger, bool create) {
    auto key = std::make_pair(device, finger);
    auto it = fingers_.find(key);
    if (it != fingers_.end()) return it->second;
    if (!create) return std::nullopt;
    // Small ids, reused once free, as the game expects of finger numbers.
    int id = 0;
    // Finds the lowest number not in use: with 0 and 2 held, a new finger gets 1.
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == id; }))
        ++id;
    fingers_[key] = id;
    return id;
}

void SdlInput::handleFinger(const SDL_TouchFingerEvent& e) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, already reported as the mouse
    // SDL's finger positions are fractions of the window, so 0.5 on a screen 1920 pixels wide
    // becomes 960.
    Vec2 at{e.x * screen_.size().x, e.y * screen_.size().y};
    bool down = e.type == SDL_FINGERDOWN;
    auto id = fingerFor(e.touchId, e.fingerId, down);
    if (!id) return;  // a finger that touched down before we were listening
    if (down) {
        feed_.touchDown(*id, at);
    } else if (e.type == SDL_FINGERMOTION) {
        feed_.touchMove(*id, at);
    } else {
        feed_.touchUp(*id, at);
        // Forgetting the finger frees its number for the next touch. This comes last because the
        // lookup above needs the entry.
        fingers_.erase({e.touchId, e.fingerId});
    }
}

void SdlInput::handleMouseButton(const SDL_MouseButtonEvent& e) {
    // SDL can also report a touch as a mouse event. Those copies are dropped here, or one finger
    // would count as two.
    if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
    Vec2 at = mouseToPixels(e.x, e.y);
    if (e.type == SDL_MOUSEBUTTONDOWN)
        feed_.touchDown(Input::kMouseFinger, at);
    else
        feed_.touchUp(Input::kMouseFinger, at);
}

void SdlInput::handleKey(const SDL_KeyboardEvent& e) {
    KeyCode key = keyFromSdl(e.keysym.sym);
    if (key == KeyCode::None) return;
    if (e.type == SDL_KEYDOWN)
        feed_.keyDown(key, e.repeat != 0);
    else
        feed_.keyUp(key);
}

// SDL's added event carries a device index, while the removed, axis and button events carry an
// instance id. The map and the feed therefore use the instance id, which stays the same while the
// controller is connected.
void SdlInput::controllerAdded(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        log_.error(std::string("Could not open a game controller: ") + SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (controllers_.count(id)) {
        // Opening a controller that is already open adds a reference to it. This close gives that
        // reference back, and the handle in the map stays valid.
        SDL_GameControllerClose(controller);  // SDL reports controllers present at start again
        return;
    }
    controllers_[id] = controller;
    const char* name = SDL_GameControllerName(controller);
    feed_.gamepadAdded(id, name ? name : "game controller");
    log_.info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void SdlInput::controllerRemoved(SDL_JoystickID id) {
    auto it = controllers_.find(id);
    // Controllers that were never opened or stored have no entry, so their removal is not passed
    // on to the feed.
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
    feed_.gamepadRemoved(id);
}

void SdlInput::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            feed_.mouseMove(mouseToPixels(event.motion.x, event.motion.y));
            // With the left button held, the same motion also drags the mouse finger, so a drag
            // works as it does on a touch screen.
            if (event.motion.state & SDL_BUTTON_LMASK)
                feed_.touchMove(Input::kMouseFinger, mouseToPixels(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            feed_.text(event.text.text);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            controllerAdded(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            controllerRemoved(event.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (auto axis = gamepadAxisFromSdl(event.caxis.axis))
                feed_.gamepadAxis(event.caxis.which, *axis, axisValue(event.caxis.value));
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto button = gamepadButtonFromSdl(event.cbutton.button))
                feed_.gamepadButton(event.cbutton.which, *button,
                                    event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_SENSORUPDATE:
            // Other sensors may send updates too, so the instance id must match. The orientation
            // is asked for at each reading because it can change while the game runs.
            if (accelerometer_ && event.sensor.which == SDL_SensorGetInstanceID(accelerometer_))
                feed_.acceleration(accelerationOnScreen(
                    event.sensor.data,
                    SDL_GetDisplayOrientation(window_ ? SDL_GetWindowDisplayIndex(window_) : 0)));
            break;
        case SDL_WINDOWEVENT:
            // Fingers and keys lifted while another window had the focus never report it.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) feed_.releaseAll();
            break;
        default:
            break;
    }
}

void SdlInput::beginFrame() {
    // SDL is called only when the wish changes. textInputOn_ starts as false, in step with the
    // SDL_StopTextInput call in the constructor.
    if (input_.textInputWanted() != textInputOn_) {
        textInputOn_ = input_.textInputWanted();
        textInputOn_ ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (auto rumble = input_.takeRumbleRequest()) {
        auto ms = static_cast<Uint32>(rumble->seconds * 1000.0f);
        // The request names no controller, so all open ones rumble. Strengths from 0 to 1 are
        // spread over SDL's 16-bit range, so 0.5 becomes 32767, and 0.25 seconds becomes 250 ms.
        for (auto& [id, controller] : controllers_)
            SDL_GameControllerRumble(controller,
                                     static_cast<Uint16>(rumble->lowFrequency * kRumbleMax),
                                     static_cast<Uint16>(rumble->highFrequency * kRumbleMax), ms);
    }
}

}  // namespace engine
