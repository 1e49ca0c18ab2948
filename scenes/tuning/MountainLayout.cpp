#include "scenes/tuning/MountainLayout.h"

#include <algorithm>
#include <cmath>

namespace mountain {

namespace {

using engine::Vec3;

constexpr float kHalf = kSize / 2.0f;

// The hills: a summit is a smooth dome of the given height and radius.
struct Summit {
    float x, z, height, radius;
};
constexpr Summit kSummits[] = {
    {0.0f, 220.0f, 380.0f, 560.0f},     // the main summit, north
    {-400.0f, 260.0f, 200.0f, 190.0f},  // west top
    {390.0f, -170.0f, 170.0f, 190.0f},  // east top
};
// Long low waves over everything, so no slope is perfectly even.
constexpr float kRippleHeight = 9.0f;
constexpr float kRippleLength = 70.0f;
constexpr float kRimHeight = 70.0f;
constexpr float kRimWidth = 150.0f;  // wide enough for grass on its slope, not a wall of rock
// Beyond the rim, ranges whose crests rise to kRangeHeight over the first kRangeRise metres;
// their ridges run across the view at a few wavelengths, so no two valleys look alike.
constexpr float kRangeHeight = 430.0f;
constexpr float kRangeRise = 1100.0f;
struct Ridge {
    float alongX, alongZ, wavelength, phase;
};
constexpr Ridge kRidges[] = {
    {1.0f, 0.35f, 610.0f, 0.4f},
    {-0.45f, 1.0f, 430.0f, 1.9f},
    {0.7f, -0.7f, 270.0f, 4.1f},
};
// The plateau the car starts on is flat within this radius and blends out to twice it.
constexpr float kPlateauRadius = 45.0f;

// The track's corners, plateau first. Its legs cross the south face of the main summit.
constexpr float kCorners[][2] = {
    {0.0f, -330.0f},  {0.0f, -270.0f}, {200.0f, -230.0f}, {-200.0f, -150.0f}, {200.0f, -70.0f},
    {-190.0f, 10.0f}, {170.0f, 90.0f}, {-140.0f, 160.0f}, {60.0f, 210.0f},    {0.0f, 222.0f},
};
constexpr float kTrackStep = 2.0f;     // m between points of the centre line
constexpr float kMaxGrade = 0.16f;     // the steepest the track climbs: 16 %
constexpr float kShoulder = 14.0f;     // m beyond the track over which the hill takes over
constexpr float kCornerRound = 40.0f;  // m of each leg given to rounding its corners

float smoothstep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float hills(float x, float z) {
    float h = 0.0f;
    for (const Summit& s : kSummits) {
        const float d = std::hypot(x - s.x, z - s.z) / s.radius;
        // Steepest low down and rounded at the top, like a worn mountain.
        if (d < 1.0f) h += s.height * (1.0f - d) * (1.0f - 0.4f * d * (1.0f - d));
    }
    h += kRippleHeight * std::sin(x / kRippleLength) * std::cos(z / (kRippleLength * 1.3f));
    const float plateau = std::hypot(x - kStart.x, z - kStart.z);
    h *= smoothstep((plateau - kPlateauRadius) / kPlateauRadius);
    // A rim of hills along the edges, so the land seems to go on beyond them.
    const float edge = kHalf - std::max(std::abs(x), std::abs(z));
    return h + kRimHeight * (1.0f - smoothstep(edge / kRimWidth));
}

// Between 0 (a valley) and 1 (a crest), sharper at the crests than in the valleys.
float ranges(float x, float z) {
    float r = 0.0f;
    for (const Ridge& ridge : kRidges) {
        const float s =
            std::sin((x * ridge.alongX + z * ridge.alongZ) / ridge.wavelength + ridge.phase);
        r += 1.0f - std::abs(s);
    }
    return r / static_cast<float>(std::size(kRidges));
}

// The corners joined by straight legs whose ends are rounded with a quadratic curve.
std::vector<Vec3> centreLine() {
    std::vector<Vec3> points;
    const int n = static_cast<int>(std::size(kCorners));
    auto corner = [](int i) { return Vec3{kCorners[i][0], 0.0f, kCorners[i][1]}; };
    auto towards = [](Vec3 a, Vec3 b, float d) {
        const Vec3 ab = b - a;
        const float len = (ab).magnitude();
        return a + ab * std::min(d / len, 0.5f);
    };
    Vec3 from = corner(0);
    for (int i = 1; i < n; ++i) {
        const Vec3 c = corner(i);
        const bool last = i == n - 1;
        const Vec3 legEnd = last ? c : towards(c, from, kCornerRound);
        const int steps = std::max(1, static_cast<int>((legEnd - from).magnitude() / kTrackStep));
        for (int s = 0; s < steps; ++s)
            points.push_back(from + (legEnd - from) * (float(s) / steps));
        if (last) {
            points.push_back(c);
            break;
        }
        const Vec3 next = towards(c, corner(i + 1), kCornerRound);
        const int turn = static_cast<int>(2.0f * kCornerRound / kTrackStep);
        for (int s = 0; s < turn; ++s) {
            const float t = float(s) / turn;
            points.push_back(legEnd * ((1 - t) * (1 - t)) + c * (2 * (1 - t) * t) + next * (t * t));
        }
        from = next;
    }
    return points;
}

// The track follows the hill but never climbs steeper than kMaxGrade and never goes down, so
// it cuts into slopes that are too steep and runs on an embankment over dips.
void liftTrack(std::vector<Vec3>& track) {
    float h = 0.0f;
    for (size_t k = 0; k < track.size(); ++k) {
        const float step =
            k == 0 ? 0.0f : std::hypot(track[k].x - track[k - 1].x, track[k].z - track[k - 1].z);
        h = std::clamp(hills(track[k].x, track[k].z), h, h + kMaxGrade * step);
        track[k].y = h;
    }
}

// Each track point levels the samples within reach to its height: fully across the track,
// blending into the hill over the shoulder. A sample takes the nearest point's height.
void levelAlongTrack(Terrain& terrain) {
    const float reach = kTrackHalfWidth + kShoulder;
    const int cells = static_cast<int>(std::ceil(reach / kCell));
    std::vector<float>& nearest = terrain.trackDistances;
    nearest.assign(terrain.heights.size(), reach);
    std::vector<float> trackHeight(terrain.heights.size(), 0.0f);
    for (const Vec3& p : terrain.track) {
        const int ci = static_cast<int>(std::lround((p.x + kHalf) / kCell));
        const int cj = static_cast<int>(std::lround((p.z + kHalf) / kCell));
        for (int j = std::max(0, cj - cells); j <= std::min(kSamples - 1, cj + cells); ++j) {
            for (int i = std::max(0, ci - cells); i <= std::min(kSamples - 1, ci + cells); ++i) {
                const float d = std::hypot(p.x - (-kHalf + i * kCell), p.z - (-kHalf + j * kCell));
                const int k = j * kSamples + i;
                if (d < nearest[k]) {
                    nearest[k] = d;
                    trackHeight[k] = p.y;
                }
            }
        }
    }
    for (size_t k = 0; k < terrain.heights.size(); ++k) {
        if (nearest[k] >= reach) continue;
        const float blend = smoothstep((nearest[k] - kTrackHalfWidth) / kShoulder);
        terrain.heights[k] = trackHeight[k] * (1.0f - blend) + terrain.heights[k] * blend;
    }
}

}  // namespace

float farHeight(float x, float z) {
    const float beyond = std::max(std::abs(x), std::abs(z)) - kHalf;
    return hills(x, z) + kRangeHeight * smoothstep(beyond / kRangeRise) * ranges(x, z);
}

float Terrain::sampled(const std::vector<float>& grid, float x, float z) {
    const float fx = std::clamp((x + kHalf) / kCell, 0.0f, float(kSamples - 1));
    const float fz = std::clamp((z + kHalf) / kCell, 0.0f, float(kSamples - 1));
    const int i = std::min(static_cast<int>(fx), kSamples - 2);
    const int j = std::min(static_cast<int>(fz), kSamples - 2);
    const float tx = fx - i, tz = fz - j;
    auto at = [&](int a, int b) { return grid[b * kSamples + a]; };
    const float south = at(i, j) * (1 - tx) + at(i + 1, j) * tx;
    const float north = at(i, j + 1) * (1 - tx) + at(i + 1, j + 1) * tx;
    return south * (1 - tz) + north * tz;
}

Terrain makeTerrain() {
    Terrain terrain;
    terrain.track = centreLine();
    liftTrack(terrain.track);
    terrain.heights.resize(kSamples * kSamples);
    for (int j = 0; j < kSamples; ++j)
        for (int i = 0; i < kSamples; ++i)
            terrain.heights[j * kSamples + i] = hills(-kHalf + i * kCell, -kHalf + j * kCell);
    levelAlongTrack(terrain);
    return terrain;
}

}  // namespace mountain
