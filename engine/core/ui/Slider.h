#pragma once

#include "engine/core/Component.h"

namespace engine {

// A bar that shows a value within a range, such as a rev bar. The value is kept within the
// range; a value that is not a number leaves it unchanged.
class Slider : public Component {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;

    float value() const { return value_; }
    void setValue(float value);
    // Where the value sits in the range, 0 at minValue and 1 at maxValue.
    float normalizedValue() const;

  private:
    float value_ = 0.0f;
};

}  // namespace engine
