#pragma once

#include <functional>
#include <vector>

#include "engine/core/ui/Selectable.h"

namespace engine {

// An on-screen button. onPress runs when a finger touches down on it, onRelease when that
// finger lifts (wherever it is then) or is cancelled, onClick after onRelease when the finger
// lifted over the button. A pedal binds onPress and onRelease; a menu button binds onClick.
class Button : public Selectable {
  public:
    using Handler = std::function<void()>;

    std::vector<Handler> onPress;
    std::vector<Handler> onRelease;
    std::vector<Handler> onClick;

  protected:
    void pressStarted(const Touch& touch) override;
    void pressEnded(bool clicked) override;
};

}  // namespace engine
