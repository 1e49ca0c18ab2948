/*
 * Splits each frame's time into named parts and sums them for an average. The calls must run in
 * order: beginFrame, beginDrawing, a beginPass and endPass pair for each pass, then endFrame,
 * which publishes the frame and adds it to the totals. Passes cannot nest, as they share one start
 * time.
 */
#include "engine/platform/FrameProfile.h"

#include <algorithm>

namespace engine {

namespace {
double milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

PassTime& entry(std::vector<PassTime>& parts, const std::string& name) {
    auto it =
        std::find_if(parts.begin(), parts.end(), [&](const auto& p) { return p.name == name; });
    if (it != parts.end()) return *it;
    return parts.emplace_back(PassTime{name, 0.0});
}
}  // namespace

void FrameProfile::beginFrame() {
    current_.clear();
    inPasses_ = {};
    frameStart_ = Clock::now();
}

void FrameProfile::beginDrawing() {
    drawStart_ = Clock::now();
    add(kSync, drawStart_ - frameStart_);
}

void FrameProfile::beginPass() {
    passStart_ = Clock::now();
}

void FrameProfile::endPass(const std::string& name) {
    Clock::duration time = Clock::now() - passStart_;
    inPasses_ += time;
    add(name, time);
}

void FrameProfile::endFrame() {
    // Drawing that took 10 ms with 7 ms inside passes leaves 3 ms here.
    add(kPresent, Clock::now() - drawStart_ - inPasses_);
    last_ = current_;
    for (const PassTime& p : current_) entry(totals_, p.name).milliseconds += p.milliseconds;
    ++frames_;
}

void FrameProfile::add(const std::string& name, Clock::duration time) {
    entry(current_, name).milliseconds += milliseconds(time);
}

std::vector<PassTime> FrameProfile::average() const {
    std::vector<PassTime> mean = totals_;
    // Divides by all frames, including those without the part: 6 ms in one frame of three averages
    // 2 ms.
    for (PassTime& p : mean) p.milliseconds /= double(std::max(frames_, 1L));
    return mean;
}

void FrameProfile::reset() {
    totals_.clear();
    frames_ = 0;
}

}  // namespace engine
