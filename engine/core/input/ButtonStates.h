#pragma once

#include <bitset>
#include <cstddef>

namespace engine {

// Held, pressed-this-frame and released-this-frame flags for a fixed set of buttons.
template <std::size_t N>
class ButtonStates {
  public:
    bool held(std::size_t i) const { return i < N && held_[i]; }
    bool down(std::size_t i) const { return i < N && down_[i]; }
    bool up(std::size_t i) const { return i < N && up_[i]; }
    bool anyHeld() const { return held_.any(); }

    void press(std::size_t i) {
        if (i >= N || held_[i]) return;  // auto-repeat and duplicate presses are not new presses
        held_[i] = down_[i] = true;
    }
    void release(std::size_t i) {
        if (i >= N || !held_[i]) return;
        held_[i] = false;
        up_[i] = true;
    }
    void releaseAll() {
        up_ |= held_;
        held_.reset();
    }
    // Pressed and released flags last one frame.
    void beginFrame() {
        down_.reset();
        up_.reset();
    }

  private:
    std::bitset<N> held_, down_, up_;
};

}  // namespace engine
