/*
 * Measures real time between frames and paces them against a schedule. tick() settles when the
 * current frame was due, waitBeforeNextFrame() plans the next one from that, and the following
 * tick() uses up the plan.
 */
#include "engine/core/app/FrameClock.h"

namespace engine {

float FrameClock::tick(Clock::time_point now) {
    if (paused_) return 0.0f;
    float seconds = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    // A frame that began a whole frame late starts the count anew rather than hurrying.
    frameDue_ = next_ && now - next_->due < next_->frame ? next_->due : now;
    next_.reset();
    return seconds > 0.0f ? seconds : 0.0f;
}

void FrameClock::pause(Clock::time_point now) {
    if (paused_) return;
    tick(now);
    paused_ = true;
}

void FrameClock::resume(Clock::time_point now) {
    if (!paused_) return;
    paused_ = false;
    last_ = frameDue_ = now;  // the paused time is dropped
    next_.reset();
}

FrameClock::Clock::duration FrameClock::waitBeforeNextFrame(int framesPerSecond,
                                                            Clock::time_point now) {
    if (framesPerSecond <= 0 || paused_) return Clock::duration::zero();
    auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
    // At 50 frames a second, a frame due at 1.000 s that began at 1.003 s is followed by one due
    // at 1.020 s, not 1.023 s.
    next_ = Schedule{frameDue_ + frame, frame};
    return next_->due > now ? next_->due - now : Clock::duration::zero();
}

}  // namespace engine
