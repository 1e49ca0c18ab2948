#pragma once

#include <vector>

#include "engine/core/Math.h"

// The off-road mountain as numbers: a square of terrain 1024 m a side around the origin, the
// start plateau at its south edge (height 0, the mission's reference), a main summit in the
// north, lower tops east and west, and a dirt track that zig-zags from the plateau up the main
// summit at a grade a car can climb. Everything off the track is as steep as the hills are.
namespace mountain {

inline constexpr float kSize = 1024.0f;  // m, along X and Z
inline constexpr float kCell = 4.0f;     // m between height samples
inline constexpr int kSamples = 257;     // per side: kSize / kCell + 1
inline constexpr engine::Vec3 kStart{0.0f, 0.0f, -330.0f};
inline constexpr float kStartYaw = 0.0f;  // facing north, up the first leg of the track
inline constexpr float kTrackHalfWidth = 5.0f;
// The drivable land ends at a fence along the crest of the rim, this far inside the square's
// edge; beyond it the land runs on, seen and never driven, as ranges that rise towards the
// horizon for kFarReach metres and fade into the haze before they end.
inline constexpr float kFenceInset = 6.0f;
inline constexpr float kFarReach = 2560.0f;  // m beyond the square's edge
inline constexpr float kFarCell = 64.0f;     // m between the far land's samples

// The heights, row by row from the south-west corner (-512, -512): sample (i, j) lies at
// x = -512 + 4 i, z = -512 + 4 j and is heights[j * kSamples + i].
struct Terrain {
    std::vector<float> heights;
    // Per sample, metres to the nearest point of the track's centre line, counted up to the
    // edge of its shoulders (farther samples hold that reach).
    std::vector<float> trackDistances;
    // The track's centre line from the plateau up, with its height at each point.
    std::vector<engine::Vec3> track;
    // Bilinear between samples; clamped at the edges.
    float heightAt(float x, float z) const { return sampled(heights, x, z); }
    float trackDistance(float x, float z) const { return sampled(trackDistances, x, z); }

  private:
    static float sampled(const std::vector<float>& grid, float x, float z);
};

// The height of the land beyond the square (and, inside it, of the hills before the track is
// cut in): along the square's edge it is the terrain's own height.
float farHeight(float x, float z);

// Made the same on every run: no random numbers, so the collider, the picture and the tests
// agree sample for sample.
Terrain makeTerrain();

}  // namespace mountain
