#pragma once

#include <string>

namespace engine {

// A named axis of the touch-input layer. An on-screen control registers it and sets its
// value; anything can read it by name through Input::getAxis.
class VirtualAxis {
  public:
    explicit VirtualAxis(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    float value() const { return value_; }
    void update(float value) { value_ = value; }

  private:
    std::string name_;
    float value_ = 0.0f;
};

}  // namespace engine
