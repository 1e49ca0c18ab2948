#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended sequence waits for.
struct WaitSeconds {  // game time: halts while the time scale is 0
    float seconds;
};
struct WaitRealtime {  // real time: runs on while the game is frozen
    float seconds;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

// A timed sequence: a coroutine started from a component with startSequence(). It runs
// at once until its first co_await, then resumes between frames as its wait allows.
//
//   Sequence Flame::burn() {
//       fire.setActive(true);
//       co_await WaitSeconds{1.0f};
//       fire.setActive(false);
//   }
class Sequence {
  public:
    enum class WaitKind { None, GameTime, RealTime, Frame, Until };

    struct promise_type {
        WaitKind kind = WaitKind::None;
        double remaining = 0.0;
        long waitFrame = 0;  // frame in which the wait began; it never ends in that frame
        std::function<bool()> condition;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(WaitSeconds w) {
            return wait(WaitKind::GameTime, w.seconds);
        }
        std::suspend_always await_transform(WaitRealtime w) {
            return wait(WaitKind::RealTime, w.seconds);
        }
        std::suspend_always await_transform(NextFrame) { return wait(WaitKind::Frame, 0.0); }
        std::suspend_always await_transform(WaitUntil w) {
            condition = std::move(w.condition);
            return wait(WaitKind::Until, 0.0);
        }

      private:
        std::suspend_always wait(WaitKind k, double seconds) {
            kind = k;
            remaining = seconds;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    promise_type& promise() const { return handle_.promise(); }
    void resume() { handle_.resume(); }

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

using SequenceId = std::uint64_t;

}  // namespace engine
