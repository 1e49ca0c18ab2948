#pragma once

#include <vector>

#include "engine/core/Math.h"

// A closed circuit as a driver sees it, resampled every kSpacing metres: the centre of the
// track, a smooth curve through the circuit's waypoints, and the racing line, which uses the
// track's width to straighten the corners (it swings out before a bend, clips the inside and
// runs out again) and so bends less than the centre does. Distances along the circuit (s)
// start at the first waypoint and wrap round at length().
class RacingLine {
  public:
    static constexpr float kSpacing = 2.0f;

    RacingLine() = default;
    // waypoints: the track's centre in driving order; the last joins the first. halfWidth:
    // asphalt either side of the centre. edgeMargin: how close the racing line keeps to an
    // edge. Fewer than three waypoints make an empty line.
    RacingLine(const std::vector<engine::Vec3>& waypoints, float halfWidth, float edgeMargin);

    bool empty() const { return centre_.empty(); }
    float length() const { return length_; }
    float halfWidth() const { return halfWidth_; }
    int sampleCount() const { return static_cast<int>(centre_.size()); }
    float wrap(float s) const;

    engine::Vec3 centreAt(float s) const;
    // The racing line's point at s: the centre's point moved sideways by offsetAt(s).
    engine::Vec3 racingAt(float s) const;
    // Sideways offset of the racing line from the centre, positive to the right.
    float offsetAt(float s) const;
    // Along the track and to its right, level.
    engine::Vec3 directionAt(float s) const;
    engine::Vec3 rightAt(float s) const;
    // How sharply the racing line bends at s, 1 / radius in 1/m (0 on a straight).
    float curvatureAt(float s) const;

    // Where along the circuit the centre passes closest to p: searched within window metres
    // either side of around, or over the whole circuit when window is negative.
    float nearest(engine::Vec3 p, float around, float window) const;
    // How far p lies to the right (positive) or left of the centre at s.
    float lateral(engine::Vec3 p, float s) const;

  private:
    int index(float s) const;
    float blend(float s, int& i, int& j) const;
    void smoothRacingLine(float limit);
    void measureCurvature();

    std::vector<engine::Vec3> centre_;
    std::vector<engine::Vec3> right_;
    std::vector<float> offset_;
    std::vector<float> curvature_;
    float length_ = 0.0f;
    float halfWidth_ = 0.0f;
};
