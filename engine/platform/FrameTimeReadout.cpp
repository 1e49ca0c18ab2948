/*
 * Keeps running averages of the whole frame's time and of each renderer pass, and prints them as
 * one centred line on ImGui's foreground list. Each call to draw first feeds the newest times
 * through follow, then builds the text from the averages if the read-out is switched on and a font
 * is there.
 */
#include "engine/platform/FrameTimeReadout.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/platform/UiFonts.h"

namespace engine {

namespace {
constexpr float kSmoothing = 0.05f;  // weight of the newest frame: about half a second at 80 FPS
constexpr float kTextSize = 20.0f;   // pixels
constexpr float kPadding = 6.0f;
const ImU32 kBand = IM_COL32(0, 0, 0, 170);
const ImU32 kText = IM_COL32(255, 255, 120, 255);

// A previous value of zero means no history yet, so the first sample is taken whole. After that, a
// 30 ms frame following an average of 10 ms moves it only to 11 ms.
float smoothed(float previous, float newest) {
    return previous <= 0.0f ? newest : previous + (newest - previous) * kSmoothing;
}

std::string fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}
}  // namespace

void FrameTimeReadout::follow(float frameSeconds) {
    frameMs_ = smoothed(frameMs_, frameSeconds * 1000.0f);
    for (const PassTime& p : profile_.lastFrame()) {
        // Passes are matched by name and keep the order they were first seen in; one absent from a
        // frame keeps its last average.
        auto it = std::find_if(passes_.begin(), passes_.end(),
                               [&](const PassTime& q) { return q.name == p.name; });
        if (it == passes_.end())
            passes_.push_back(p);
        else
            it->milliseconds = smoothed(float(it->milliseconds), float(p.milliseconds));
    }
}

void FrameTimeReadout::draw(float frameSeconds) {
    // Followed while hidden too, so it shows settled figures the moment it is switched on.
    follow(frameSeconds);
    ImFont* font = fonts_.forSize(kTextSize);
    if (!shown_ || !font || frameMs_ <= 0.0f) return;
    std::string line = fixed(1000.0f / frameMs_) + " FPS  " + fixed(frameMs_) + " ms  |";
    for (const PassTime& p : passes_) line += "  " + p.name + " " + fixed(p.milliseconds);
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    ImVec2 extent = font->CalcTextSizeA(kTextSize, FLT_MAX, 0.0f, line.c_str());
    float width = ImGui::GetIO().DisplaySize.x;
    ImVec2 at{std::max(kPadding, (width - extent.x) / 2), kPadding};
    list.AddRectFilled({at.x - kPadding, 0}, {at.x + extent.x + kPadding, extent.y + 2 * kPadding},
                       kBand);
    list.AddText(font, kTextSize, at, kText, line.c_str());
}

}  // namespace engine
