#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Image;
class InputField;
}  // namespace engine

class MainMenu;
class PressSound;

// The customisation panel: the player's name and number plate (stored by the save button),
// the unit system and the steering method (stored at once).
class Customize : public engine::Component {
  public:
    // The longest name the garage title shows on one line ("Alexandria-Maria's Garage"), and
    // the most characters a number plate holds.
    static constexpr int kNameLimit = 16;
    static constexpr int kPlateLimit = 9;
    // The chosen button of a group is green, the others white.
    static constexpr engine::Color kChosen{0.18f, 0.8f, 0.4f, 1.0f};
    static constexpr engine::Color kOther = engine::Color::white();

    // ---- Set in the scene ----
    MainMenu* mm = nullptr;
    std::array<engine::Image*, 2> Metrics{};  // 0 metric, 1 imperial
    engine::InputField* Name = nullptr;
    engine::InputField* Plate = nullptr;
    engine::Animator* anim = nullptr;
    std::array<engine::Image*, 3> Steering{};  // the three steering methods
    PressSound* press = nullptr;

    void startData();
    void SaveCustom();
    void SetMetrics(int set);
    void SetSteering(int set);
    void CustomAnim();

  private:
    void highlightMetrics();
    void highlightSteering();
    void click();
};
