#include "scenes/prefabs/TownWall.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/MeshShapes.h"
#include "scenes/prefabs/MeshBuilder.h"
#include "scenes/prefabs/Scenery.h"

using engine::Color;
using engine::Quat;
using engine::Vec3;
namespace shapes = engine::shapes;

namespace {

constexpr float kThick = 2.5f;
constexpr float kHeight = 9.0f;
constexpr float kMerlonWidth = 1.1f, kMerlonPitch = 2.2f, kMerlonHeight = 1.2f;
constexpr float kMerlonDepth = 0.6f;
constexpr float kCornerRadius = 5.5f, kCornerHeight = 16.0f;
constexpr float kTowerHalf = 4.0f, kTowerHeight = 15.0f;
constexpr float kSideTowerSpacing = 75.0f;
constexpr int kGateArches = 3;
constexpr float kArchGap = 0.4f;

constexpr Color kWallStone{0.62f, 0.58f, 0.52f, 1.0f};
constexpr Color kWallTop{0.55f, 0.52f, 0.47f, 1.0f};
constexpr Color kTowerRoof{0.52f, 0.22f, 0.15f, 1.0f};
constexpr Color kArch{0.08f, 0.09f, 0.1f, 1.0f};
constexpr std::array<Color, 3> kForest = {
    {{0.16f, 0.3f, 0.17f, 1}, {0.2f, 0.34f, 0.2f, 1}, {0.24f, 0.36f, 0.22f, 1}}};

// Wooded hills round the town, seen only as the skyline over the wall: two rings of slopes,
// the nearer lower and darker, their crests rising and falling with the bearing. Only what
// stands above the fields is drawn, so the horizon costs a few hundred triangles and almost
// no pixels behind the town.
struct HillRing {
    float distance, depth;  // of the foot from the town's middle, and of the slope behind it
    float crest, swell;     // mean height of the crests, and how far they rise and fall
    float phase;
};
constexpr std::array<HillRing, 2> kHillRings = {
    {{420.0f, 140.0f, 50.0f, 30.0f, 0.0f}, {620.0f, 220.0f, 100.0f, 55.0f, 2.1f}}};
constexpr int kHillSegments = 72;

class WallMason {
  public:
    explicit WallMason(const TownWallPlan& plan) : plan_(plan) {}

    void build() {
        const float w = plan_.west, e = plan_.east, s = plan_.south, n = plan_.north;
        wall({w - kThick, s - kThick}, {e + kThick, s});
        wall({w - kThick, n}, {e + kThick, n + kThick});
        wall({w - kThick, s}, {w, n});
        wall({e, s}, {e + kThick, n});
        battlements();
        for (float x : {w, e}) waterGate(x);
        for (float x : {w - kCornerRadius, e + kCornerRadius})
            for (float z : {s - kCornerRadius, n + kCornerRadius}) cornerTower(x, z);
        sideTowers();
    }

    MeshBuilder stone;
    std::vector<SolidBox> solids;

  private:
    struct XZ {
        float x, z;
    };
    void wall(XZ lo, XZ hi) {
        const Vec3 a{lo.x, plan_.waterLevel, lo.z}, b{hi.x, kHeight, hi.z};
        stone.box(a, b, kWallStone, kWallTop);
        solids.push_back({(a + b) * 0.5f, b - a});
    }

    // Merlons along the outer edge of the wall's top, all the way round. The car never leaves
    // the town and no view from its streets rises over them, so a merlon is only its face to
    // the town and its two ends: its back and its top would be vertices lit every frame for
    // nobody (and from above, as on the map, the wall's top of the same stone shows instead).
    void battlements() {
        const float w = plan_.west - kThick, e = plan_.east + kThick;
        const float s = plan_.south - kThick, n = plan_.north + kThick;
        // The footprint's corners counter-clockwise from above, the back from the first corner
        // to the second.
        auto merlon = [&](const std::array<XZ, 4>& c) {
            for (size_t i = 1; i < c.size(); ++i) {
                const XZ a = c[i], b = c[(i + 1) % c.size()];
                stone.wall(a.x, a.z, b.x, b.z, kHeight, kHeight + kMerlonHeight, kWallStone);
            }
        };
        for (float x0 = w; x0 + kMerlonWidth <= e; x0 += kMerlonPitch) {
            const float x1 = x0 + kMerlonWidth;
            const float zs = s + kMerlonDepth, zn = n - kMerlonDepth;
            merlon({{{x0, s}, {x1, s}, {x1, zs}, {x0, zs}}});
            merlon({{{x1, n}, {x0, n}, {x0, zn}, {x1, zn}}});
        }
        for (float z0 = s + kMerlonPitch; z0 + kMerlonWidth <= n - kMerlonPitch;
             z0 += kMerlonPitch) {
            const float z1 = z0 + kMerlonWidth;
            const float xw = w + kMerlonDepth, xe = e - kMerlonDepth;
            merlon({{{w, z1}, {w, z0}, {xw, z0}, {xw, z1}}});
            merlon({{{e, z0}, {e, z1}, {xe, z1}, {xe, z0}}});
        }
    }

    // Where the river runs under the wall at x: arches down to the water on both faces.
    void waterGate(float x) {
        const float span = 2.0f * plan_.gateHalfWidth / kGateArches;
        const float radius = std::fmin(span / 2.0f - 1.0f, -plan_.waterLevel - kArchGap);
        const float middle = x == plan_.west ? x - kThick / 2 : x + kThick / 2;
        const engine::Mesh opening = shapes::wheel(radius, kThick + 0.04f, 16);
        for (int i = 0; i < kGateArches; ++i) {
            const float z = -plan_.gateHalfWidth + span * (i + 0.5f);
            stone.add(opening, {{middle, plan_.waterLevel, z}, Quat::identity()}, kArch);
        }
    }

    void cornerTower(float x, float z) {
        static const engine::Mesh body = shapes::cylinder(kCornerRadius, kCornerHeight, 16);
        static const engine::Mesh roof = shapes::cone(kCornerRadius + 0.8f, 8.0f, 16);
        stone.add(body, {{x, kCornerHeight / 2, z}, Quat::identity()}, kWallStone);
        stone.add(roof, {{x, kCornerHeight, z}, Quat::identity()}, kTowerRoof);
    }

    // Square towers standing out from the wall's outer face, under pointed roofs; none over
    // the water gates.
    void sideTowers() {
        const float w = plan_.west, e = plan_.east, s = plan_.south, n = plan_.north;
        for (float x = -kSideTowerSpacing; x <= kSideTowerSpacing; x += kSideTowerSpacing) {
            squareTower(x, s - kThick - kTowerHalf);
            squareTower(x, n + kThick + kTowerHalf);
        }
        for (float z : {-kSideTowerSpacing, kSideTowerSpacing}) {
            squareTower(w - kThick - kTowerHalf, z);
            squareTower(e + kThick + kTowerHalf, z);
        }
    }
    void squareTower(float x, float z) {
        static const engine::Mesh roof = shapes::cone(kTowerHalf * 1.5f, 6.0f, 4);
        stone.box({x - kTowerHalf, 0.0f, z - kTowerHalf},
                  {x + kTowerHalf, kTowerHeight, z + kTowerHalf}, kWallStone, kWallTop);
        stone.add(roof, {{x, kTowerHeight, z}, Quat::euler(0.0f, 45.0f, 0.0f)}, kTowerRoof);
    }

    const TownWallPlan& plan_;
};

float crestHeight(const HillRing& ring, float bearing) {
    return ring.crest + ring.swell * (0.6f * std::sin(3.0f * bearing + ring.phase) +
                                      0.4f * std::sin(7.0f * bearing + 2.0f * ring.phase));
}

engine::MeshPtr hills() {
    MeshBuilder m;
    for (size_t r = 0; r < kHillRings.size(); ++r) {
        const HillRing& ring = kHillRings[r];
        const Color colour = kForest[r % kForest.size()];
        for (int i = 0; i < kHillSegments; ++i) {
            const float a0 = 6.2831853f * i / kHillSegments;
            const float a1 = 6.2831853f * (i + 1) / kHillSegments;
            auto foot = [&](float a) {
                return Vec3{ring.distance * std::sin(a), 0.0f, ring.distance * std::cos(a)};
            };
            auto top = [&](float a) {
                const float d = ring.distance + ring.depth;
                return Vec3{d * std::sin(a), crestHeight(ring, a), d * std::cos(a)};
            };
            // Facing the town: drawn counter-clockwise as seen from the middle.
            m.quad(foot(a0), top(a0), top(a1), foot(a1), colour);
        }
    }
    return m.finish();
}

}  // namespace

engine::GameObject& buildTownWall(engine::Scene& scene, const TownWallPlan& plan) {
    WallMason mason(plan);
    mason.build();
    engine::GameObject& wall = scene.createObject("TownWall");
    scenery::show(wall, mason.stone.finish(), scenery::vertexColoured("TownWall")).isStatic = true;
    scenery::addSolids(wall, mason.solids);
    scenery::addFieldsAround(
        scene, wall,
        {plan.west - kThick, plan.south - kThick, plan.east + kThick, plan.north + kThick});
    engine::GameObject& distance = scene.createObject("Hills", &wall);
    scenery::show(distance, hills(), scenery::vertexColoured("Hills")).isStatic = true;
    return wall;
}
