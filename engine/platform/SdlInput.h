#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/core/input/Input.h"

namespace engine {

// Turns SDL's events into the engine's input: fingers (SDL's normalised positions in
// pixels), the left mouse button as finger Input::kMouseFinger, keys, typed text, game
// controllers and the accelerometer. Also carries the game's requests back to SDL: text
// entry (the on-screen keyboard on phones) and controller rumble. A machine without
// controllers or sensors simply reports none.
class SdlInput {
  public:
    // The window is used to convert mouse positions to pixels on high-DPI screens; it may be null.
    SdlInput(Input& input, const Screen& screen, SDL_Window* window, Log& log);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void handleEvent(const SDL_Event& event);
    // Once a frame, before the world's frame: starts or stops text entry and sends rumble.
    void beginFrame();

    // SDL's accelerometer reading (m/s², the device's portrait axes, pointing away from the
    // pull) as the engine reports it: in g, towards the pull, in the screen's axes.
    static Vec3 accelerationOnScreen(const float deviceSi[3], SDL_DisplayOrientation orientation);

  private:
    void handleFinger(const SDL_TouchFingerEvent& e);
    void handleMouseButton(const SDL_MouseButtonEvent& e);
    void handleKey(const SDL_KeyboardEvent& e);
    void controllerAdded(int deviceIndex);
    void controllerRemoved(SDL_JoystickID id);
    void openAccelerometer();
    Vec2 mouseToPixels(int x, int y) const;
    // The engine's number for an SDL finger; a new one only when it touches down.
    std::optional<int> fingerFor(SDL_TouchID device, SDL_FingerID finger, bool create);

    Input& input_;
    InputFeed& feed_;
    const Screen& screen_;
    SDL_Window* window_;
    Log& log_;
    bool textInputOn_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    SDL_Sensor* accelerometer_ = nullptr;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
};

}  // namespace engine
