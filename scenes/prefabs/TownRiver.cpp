#include "scenes/prefabs/TownRiver.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/MeshShapes.h"
#include "scenes/prefabs/MeshBuilder.h"
#include "scenes/prefabs/Scenery.h"
#include "scenes/tuning/CityLayout.h"

using engine::Color;
using engine::Vec3;

namespace {

constexpr float kKerb = citylayout::kKerbHeight;
constexpr float kWalkway = 1.5f;  // on a bridge, beside its road
constexpr float kParapet = 0.5f;  // thick, as it shows
constexpr float kParapetHeight = 1.0f;
// Behind its face over the water a parapet is a metre thick to the car, so nothing driven
// into it at speed passes through.
constexpr float kSolidParapet = 1.0f;
constexpr float kWaterTile = 8.0f;
constexpr int kArches = 3;
constexpr float kArchGap = 0.4f;  // of stone between an arch's top and the road

constexpr Color kQuayStone{0.66f, 0.63f, 0.57f, 1.0f};
constexpr Color kParapetTop{0.74f, 0.71f, 0.65f, 1.0f};
constexpr Color kArch{0.08f, 0.09f, 0.1f, 1.0f};
constexpr Color kWater{0.15f, 0.3f, 0.36f, 1.0f};
constexpr Color kWaterLight{0.18f, 0.34f, 0.4f, 1.0f};

class RiverMason {
  public:
    explicit RiverMason(const RiverPlan& plan)
        : plan_(plan), edge_(plan.kerb - plan.quayWidth), top_(kKerb + kParapetHeight) {}

    void build() {
        water();
        const std::vector<float>& b = plan_.bridges;
        for (size_t i = 0; i + 1 < b.size(); ++i) {
            const float from = b[i] + plan_.roadHalf, to = b[i + 1] - plan_.roadHalf;
            const float parapetFrom = b[i] + reach(b[i], 1.0f);
            const float parapetTo = b[i + 1] - reach(b[i + 1], -1.0f);
            for (float side : {-1.0f, 1.0f}) quay(from, to, parapetFrom, parapetTo, side);
        }
        for (float x : b) bridge(x);
    }

    MeshBuilder stone, waterSurface;
    std::vector<SolidBox> solids;

  private:
    // A bridge's side towards `side` has a walkway and a parapet unless the town wall's
    // pavement stands there.
    bool hasSide(float x, float side) const {
        const float kerb = x + side * plan_.roadHalf;
        const float wall = side > 0 ? plan_.east : plan_.west;
        return std::abs(wall - kerb) > kWalkway + kParapet + 0.01f;
    }
    // From a bridge's centre line to the outer face of its side.
    float reach(float x, float side) const {
        return plan_.roadHalf + (hasSide(x, side) ? kWalkway + kParapet : 0.0f);
    }

    void solid(Vec3 lo, Vec3 hi) { solids.push_back({(lo + hi) * 0.5f, hi - lo}); }

    void water() {
        int i = 0;
        for (float x = plan_.west; x < plan_.east - 0.01f; x += kWaterTile, ++i)
            waterSurface.floor(x, -edge_, std::fmin(x + kWaterTile, plan_.east), edge_,
                               plan_.waterLevel, i % 2 ? kWater : kWaterLight);
    }

    // The quay on one bank between two bridges: the raised pavement from the kerb to the
    // water, the parapet along its edge, and the wall down to the water under it.
    void quay(float from, float to, float parapetFrom, float parapetTo, float side) {
        const float kerbZ = side * plan_.kerb, edgeZ = side * edge_;
        const Vec3 lo{from, 0.0f, std::fmin(kerbZ, edgeZ)};
        const Vec3 hi{to, kKerb, std::fmax(kerbZ, edgeZ)};
        stone.box(lo, hi, kKerbSide, kPavement);
        solid(lo, hi);
        const float inner = edgeZ + side * kParapet;
        stone.box({parapetFrom, kKerb, std::fmin(edgeZ, inner)},
                  {parapetTo, top_, std::fmax(edgeZ, inner)}, kQuayStone, kParapetTop);
        const float over = edgeZ - side * (kSolidParapet - kParapet);
        solid({parapetFrom, 0.0f, std::fmin(over, inner)},
              {parapetTo, top_, std::fmax(over, inner)});
        // The quay wall faces the water: walls face to the right of the way they are drawn.
        if (side < 0) {
            stone.wall(to, edgeZ, from, edgeZ, plan_.waterLevel, kKerb, kQuayStone);
        } else {
            stone.wall(from, edgeZ, to, edgeZ, plan_.waterLevel, kKerb, kQuayStone);
        }
    }

    // The walkways and parapets either side of a bridge's road, its faces down to the water
    // and the dark openings of its arches.
    void bridge(float x) {
        for (float side : {-1.0f, 1.0f}) {
            if (!hasSide(x, side)) continue;
            const float kerb = x + side * plan_.roadHalf;
            const float walk = kerb + side * kWalkway;
            const float face = walk + side * kParapet;
            const Vec3 lo{std::fmin(kerb, walk), 0.0f, -edge_},
                hi{std::fmax(kerb, walk), kKerb, edge_};
            stone.box(lo, hi, kKerbSide, kPavement);
            solid(lo, hi);
            const float parapetZ = edge_ + kParapet;
            stone.box({std::fmin(walk, face), kKerb, -parapetZ},
                      {std::fmax(walk, face), top_, parapetZ}, kQuayStone, kParapetTop);
            const float over = face + side * (kSolidParapet - kParapet);
            solid({std::fmin(walk, over), 0.0f, -parapetZ},
                  {std::fmax(walk, over), top_, parapetZ});
            if (side > 0) {
                stone.wall(face, -edge_, face, edge_, plan_.waterLevel, kKerb, kQuayStone);
            } else {
                stone.wall(face, edge_, face, -edge_, plan_.waterLevel, kKerb, kQuayStone);
            }
        }
        arches(x);
    }

    void arches(float x) {
        const float west = x - reach(x, -1.0f), east = x + reach(x, 1.0f);
        const float span = 2.0f * edge_ / kArches;
        const float radius = std::fmin(span / 2.0f - 1.0f, -plan_.waterLevel - kArchGap);
        const engine::Mesh opening = engine::shapes::wheel(radius, east - west + 0.04f, 16);
        for (int i = 0; i < kArches; ++i) {
            const float z = -edge_ + span * (i + 0.5f);
            stone.add(opening,
                      {{(west + east) / 2.0f, plan_.waterLevel, z}, engine::Quat::identity()},
                      kArch);
        }
    }

    const RiverPlan& plan_;
    float edge_;  // |z| of the water's edge
    float top_;   // of the parapets
};

}  // namespace

engine::GameObject& buildRiver(engine::Scene& scene, const RiverPlan& plan) {
    RiverMason mason(plan);
    mason.build();
    engine::GameObject& river = scene.createObject("River");
    scenery::show(river, mason.stone.finish(), scenery::vertexColoured("Quays"));
    scenery::addSolids(river, mason.solids);
    engine::GameObject& water = scene.createObject("Water", &river);
    scenery::show(water, mason.waterSurface.finish(), scenery::vertexColoured("Water"));
    return river;
}
