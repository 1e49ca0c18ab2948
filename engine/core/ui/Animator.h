#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

// Which clock an animator follows. Menus shown while the game is frozen (time scale 0) use
// the unscaled one.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

// What a widget's open amount does to it on screen.
enum class PanelMotion {
    None,   // the flags only; the widget looks the same open or closed
    Fade,   // transparent when closed
    Slide,  // moved by closedOffset when closed
    Scale,  // scaled from closedScale (closed) to openScale (open) about its pivot
};

// Boolean and integer parameters by name, and an open amount that follows one boolean
// (the flag "on" by default) from 0 (closed) to 1 (open) over `duration` seconds.
// A parameter that was never set reads false or 0.
class Animator : public Component {
  public:
    static constexpr const char* kDefaultFlag = "on";

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    PanelMotion motion = PanelMotion::None;
    std::string openFlag = kDefaultFlag;
    float duration = 0.25f;  // seconds from closed to open
    Vec2 closedOffset;       // reference units, for Slide
    float closedScale = 0.0f;
    float openScale = 1.0f;

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;

    // 0 closed .. 1 open, moving at a constant rate.
    float amount() const { return amount_; }
    bool isOpening() const { return getBool(openFlag); }
    // Finishes the current change at once.
    void jumpToState();

    // The effect of the open amount now, eased at both ends.
    float alpha() const;
    Vec2 slideOffset() const;
    float scale() const;

    void update() override;

  private:
    float eased() const;

    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> ints_;
    float amount_ = 0.0f;
};

}  // namespace engine
