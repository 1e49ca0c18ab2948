#pragma once

#include "engine/core/Math.h"

// The drag strip (scene 2), along +Z: two lanes from the start line at z = 0 to the finish
// line a quarter of a mile on, then a long run-off to brake in, between concrete walls.
// The player's car takes the left lane, the opponent the right.
namespace dragstrip {

inline constexpr float kFinishZ = 402.3f;
inline constexpr float kRunOff = 450.0f;      // asphalt past the finish line
inline constexpr float kBehindStart = 60.0f;  // asphalt behind the start line
inline constexpr float kLaneWidth = 6.0f;     // each lane, centre line to wall side
inline constexpr float kLaneCentre = 3.0f;    // x of a lane's middle, either side
inline constexpr float kWallGap = 1.0f;       // kerb between a lane and its wall
// Both cars stand this far behind the start line (car origin), noses well clear of it.
inline constexpr float kSpawnBehind = 4.0f;
inline constexpr engine::Vec3 kPlayerStart{-kLaneCentre, 0.0f, -kSpawnBehind};
inline constexpr engine::Vec3 kOpponentStart{kLaneCentre, 0.0f, -kSpawnBehind};
// The line sensors: the start line's from z = 0 forward, the finish line's round kFinishZ.
inline constexpr float kStartSensorDepth = 1.0f;
inline constexpr float kFinishSensorDepth = 2.0f;
inline constexpr float kSensorHeight = 4.0f;

}  // namespace dragstrip
