#include "scenes/prefabs/CityRoads.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "scenes/tuning/CityLayout.h"

using engine::Color;
using engine::Vec3;

namespace {

constexpr float kKerb = citylayout::kKerbHeight;
constexpr float kZebraLength = 3.0f;
constexpr float kZebraStripe = 0.5f;
constexpr float kBeforeJunction = kZebraLength + 1.0f;
constexpr float kDashCell = 3.0f;  // a dash every third cell: 3 m painted, 6 m bare
constexpr int kDashEvery = 3;
constexpr float kLampFromEnd = 8.0f;
constexpr float kLampFromKerb = 0.8f;

// The edge lines lie this far in from the kerb, this wide; the centre line is as wide.
constexpr float kGutter = 0.3f;
constexpr float kLineWidth = 0.15f;

constexpr Color kAsphalt{0.21f, 0.21f, 0.23f, 1.0f};
constexpr Color kPaint{0.9f, 0.9f, 0.86f, 1.0f};

// Across the road, from one kerb to the other: gutter, edge line, lane, centre line, lane,
// edge line, gutter.
std::array<float, 8> across(float half) {
    const float gutter = half - kGutter, line = gutter - kLineWidth, centre = kLineWidth / 2;
    return {-half, -gutter, -line, -centre, centre, line, gutter, half};
}
constexpr int kCentreStrip = 3;
constexpr std::array<int, 2> kEdgeStrips = {1, 5};

// A point of a road in its own frame: u across, v along from its start.
Vec3 roadPoint(Vec3 origin, bool northSouth, float u, float v) {
    return origin + (northSouth ? Vec3{u, 0, v} : Vec3{v, 0, u});
}

// A road between two junctions in its own frame: u across, v along from 0 to length.
class RoadPainter {
  public:
    RoadPainter(MeshBuilder& mesh, Vec3 origin, bool northSouth, float half)
        : mesh_(mesh),
          origin_(origin),
          northSouth_(northSouth),
          half_(half),
          across_(across(half)) {}

    void cell(float u0, float u1, float v0, float v1, Color colour) {
        const Vec3 a = roadPoint(origin_, northSouth_, u0, v0);
        const Vec3 b = roadPoint(origin_, northSouth_, u1, v1);
        mesh_.floor(a.x, a.z, b.x, b.z, 0.0f, colour);
    }

    void zebra(float v0, float v1) {
        int i = 0;
        for (float u = -half_; u < half_ - 0.01f; u += kZebraStripe, ++i)
            cell(u, u + kZebraStripe, v0, v1, i % 2 == 0 ? kPaint : kAsphalt);
    }
    // One strip along the road in cells sharing their corners.
    void strip(float u0, float u1, float v0, float v1, int cells, Color colour) {
        const Vec3 a = roadPoint(origin_, northSouth_, u0, v0);
        const Vec3 b = roadPoint(origin_, northSouth_, u1, v1);
        mesh_.grid(a.x, a.z, b.x, b.z, 0.0f, northSouth_ ? 1 : cells, northSouth_ ? cells : 1,
                   colour);
    }
    // From v0 to v1 in `cells` cells: the lanes and edge lines run through, the centre line is
    // dashed in every kDashEvery-th cell when dashed.
    void lanes(float v0, float v1, int cells, bool dashed) {
        const float step = (v1 - v0) / cells;
        for (int s = 0; s + 1 < static_cast<int>(across_.size()); ++s) {
            const bool edge = s == kEdgeStrips[0] || s == kEdgeStrips[1];
            if (s != kCentreStrip) {
                strip(across_[s], across_[s + 1], v0, v1, std::max(1, cells / kDashEvery),
                      edge ? kPaint : kAsphalt);
                continue;
            }
            for (int k = 0; k < cells; ++k)
                cell(across_[s], across_[s + 1], v0 + k * step, v0 + (k + 1) * step,
                     dashed && k % kDashEvery == 0 ? kPaint : kAsphalt);
        }
    }

  private:
    MeshBuilder& mesh_;
    Vec3 origin_;
    bool northSouth_;
    float half_;
    std::array<float, 8> across_;
};

engine::MeshPtr road(Vec3 origin, bool northSouth, float length, float half) {
    MeshBuilder mesh;
    RoadPainter paint(mesh, origin, northSouth, half);
    paint.zebra(0.0f, kZebraLength);
    paint.zebra(length - kZebraLength, length);
    paint.lanes(kZebraLength, kBeforeJunction, 1, false);
    paint.lanes(length - kBeforeJunction, length - kZebraLength, 1, false);
    const float middle = length - 2 * kBeforeJunction;
    const int cells = std::max(1, static_cast<int>(std::round(middle / kDashCell)));
    paint.lanes(kBeforeJunction, length - kBeforeJunction, cells, true);
    return mesh.finish();
}

RoadPiece junction(float x, float z, float half) {
    MeshBuilder mesh;
    for (float dx : {-half, 0.0f})
        for (float dz : {-half, 0.0f})
            mesh.floor(x + dx, z + dz, x + dx + half, z + dz + half, 0.0f, kAsphalt);
    return {mesh.finish(), {x, 0, z}, 2 * half, true, false};
}

// Lays the grid's pieces in order: every junction, then the avenues' stretches, then the
// streets'.
class StreetLayer {
  public:
    explicit StreetLayer(const StreetPlan& plan)
        : plan_(plan), half_(plan.roadWidth / 2.0f), pave_(plan.pavementWidth) {}

    Streets lay() {
        for (float x : plan_.avenueX)
            for (float z : plan_.streetZ) out_.pieces.push_back(junction(x, z, half_));
        for (size_t a = 0; a < plan_.avenueX.size(); ++a)
            for (size_t s = 0; s + 1 < plan_.streetZ.size(); ++s) {
                if (plan_.missing && plan_.missing(static_cast<int>(a), static_cast<int>(s)))
                    continue;
                stretch({plan_.avenueX[a], 0, plan_.streetZ[s] + half_}, true,
                        plan_.streetZ[s + 1] - plan_.streetZ[s] - 2 * half_);
            }
        for (float z : plan_.streetZ)
            for (size_t a = 0; a + 1 < plan_.avenueX.size(); ++a)
                stretch({plan_.avenueX[a] + half_, 0, z}, false,
                        plan_.avenueX[a + 1] - plan_.avenueX[a] - 2 * half_);
        edge();
        return std::move(out_);
    }

  private:
    // A road from one junction to the next, starting at origin, and its lamps: one near each
    // end on one side, so every junction has them close by, and one half way along on the
    // other side.
    void stretch(Vec3 origin, bool northSouth, float length) {
        const Vec3 centre = roadPoint(origin, northSouth, 0.0f, length / 2.0f);
        out_.pieces.push_back(
            {road(origin, northSouth, length, half_), centre, length, false, northSouth});
        const float side = half_ + kLampFromKerb;
        for (auto [u, v] :
             {std::pair{-side, kLampFromEnd}, {side, length / 2}, {-side, length - kLampFromEnd}})
            out_.lamps.push_back(roadPoint(origin, northSouth, u, v) + Vec3{0, kLampHeight, 0});
    }

    // The raised pavement round the outside of the grid, corners included.
    void edge() {
        const float west = plan_.avenueX.front() - half_, east = plan_.avenueX.back() + half_;
        const float south = plan_.streetZ.front() - half_, north = plan_.streetZ.back() + half_;
        pavement(west - pave_, south - pave_, east + pave_, south);
        pavement(west - pave_, north, east + pave_, north + pave_);
        pavement(west - pave_, south, west, north);
        pavement(east, south, east + pave_, north);
    }
    // A raised strip of pavement from (x0, z0) to (x1, z1), with its kerb.
    void pavement(float x0, float z0, float x1, float z1) {
        const Vec3 lo{x0, 0, z0}, hi{x1, kKerb, z1};
        out_.outerPavement.box(lo, hi, kKerbSide, kPavement);
        out_.kerbs.push_back({(lo + hi) * 0.5f, hi - lo});
    }

    const StreetPlan& plan_;
    float half_, pave_;
    Streets out_;
};

}  // namespace

Streets layStreets(const StreetPlan& plan) {
    return StreetLayer(plan).lay();
}
