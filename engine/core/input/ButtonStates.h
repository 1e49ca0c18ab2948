#pragma once

#include <bitset>
#include <cstddef>

namespace engine {

// Held, pressed and released flags for a fixed set of buttons. Pressed and released last one
// frame for frame updates; for physics steps they last until the next step has seen them, so
// a frame without a step (frozen time, a fast frame) cannot lose a press or a release. A
// button changes at most once a frame: the input service keeps a change that would undo this
// frame's (a tap shorter than a frame) for the next, so every press is seen held.
template <std::size_t N>
class ButtonStates {
  public:
    bool held(std::size_t i) const { return i < N && held_[i]; }
    bool down(std::size_t i) const { return i < N && down_[i]; }
    bool up(std::size_t i) const { return i < N && up_[i]; }
    bool stepDown(std::size_t i) const { return i < N && stepDown_[i]; }
    bool stepUp(std::size_t i) const { return i < N && stepUp_[i]; }
    bool anyHeld() const { return held_.any(); }
    // Whether pressing (or releasing) now would undo this frame's release (or press).
    bool undoesThisFrame(std::size_t i, bool press) const {
        return i < N && (press ? up_[i] : down_[i]);
    }

    void press(std::size_t i) {
        if (i >= N || held_[i]) return;  // auto-repeat and duplicate presses are not new presses
        held_[i] = down_[i] = stepDown_[i] = true;
    }
    void release(std::size_t i) {
        if (i >= N || !held_[i]) return;
        held_[i] = false;
        up_[i] = stepUp_[i] = true;
    }
    // Pressed and released flags last one frame.
    void beginFrame() {
        down_.reset();
        up_.reset();
    }
    // After a physics step has run.
    void endStep() {
        stepDown_.reset();
        stepUp_.reset();
    }

  private:
    std::bitset<N> held_, down_, up_, stepDown_, stepUp_;
};

}  // namespace engine
