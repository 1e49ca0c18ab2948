#include "scenes/prefabs/SquareFence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "scenes/prefabs/MeshBuilder.h"
#include "scenes/prefabs/Scenery.h"

namespace {

using engine::Color;
using engine::Vec3;

// The car is always inside the fence, so only the faces seen from inside are drawn: the rails'
// inner faces, and the posts' inner faces and sides. Every vertex costs a software renderer.
constexpr float kPostSpacing = 8.0f;  // m, about: each side is cut into equal bays
constexpr float kPostHeight = 1.35f;
constexpr float kPostSink = 0.3f;  // below the ground, so a post on a slope never floats
constexpr float kPostHalf = 0.09f;
constexpr float kRailHeights[] = {0.55f, 1.15f};
constexpr float kRailDepth = 0.16f;
constexpr float kRailHalfThick = 0.04f;
constexpr Color kPost{0.33f, 0.24f, 0.16f, 1};
constexpr Color kRail{0.55f, 0.43f, 0.3f, 1};
constexpr int kChunksPerSide = 4;  // drawn apart, so the sides behind the camera are skipped
// The wall behind the rails (its face at the posts' inner side): thick enough that no car goes
// through it between two steps, and reaching well above the highest ground along its side.
constexpr float kWallThick = 20.0f;
constexpr float kWallBelow = 20.0f, kWallAbove = 60.0f;

// A side of the square: from `from`, `bays` bays along `along`, the land on the side of `in`.
struct Side {
    Vec3 from, along, in;
    float length;
};

Side sideOf(int s, float half) {
    // Walked counter-clockwise seen from above: south going east, east going north...
    const Vec3 corners[4] = {
        {-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    const Vec3 from = corners[s], to = corners[(s + 1) % 4];
    const Vec3 along = (to - from).normalized();
    return {from, along, Vec3{-along.z, 0, along.x}, (to - from).magnitude()};
}

// A flat face whose front looks along `normal`, whichever way round its corners were given.
void face(MeshBuilder& b, Vec3 p, Vec3 q, Vec3 r, Vec3 s, Vec3 normal, Color colour) {
    if (dot(cross(q - p, r - p), normal) >= 0.0f)
        b.quad(p, q, r, s, colour);
    else
        b.quad(s, r, q, p, colour);
}

// A rail from ground point a to ground point c at `height` above the ground.
void rail(MeshBuilder& b, Vec3 a, Vec3 c, const Side& side, float height) {
    const Vec3 lift{0, height, 0}, top{0, height + kRailDepth, 0};
    const Vec3 off = side.in * kRailHalfThick;
    face(b, a + lift + off, c + lift + off, c + top + off, a + top + off, side.in, kRail);
}

// A post at ground point p: its inner face and its two sides.
void post(MeshBuilder& b, Vec3 p, const Side& side) {
    const Vec3 low{0, -kPostSink, 0}, high{0, kPostHeight, 0};
    const Vec3 in = side.in * kPostHalf, along = side.along * kPostHalf;
    face(b, p + in - along + low, p + in + along + low, p + in + along + high,
         p + in - along + high, side.in, kPost);
    face(b, p - in + along + low, p + in + along + low, p + in + along + high,
         p - in + along + high, side.along, kPost);
    face(b, p - in - along + low, p + in - along + low, p + in - along + high,
         p - in - along + high, side.along * -1.0f, kPost);
}

engine::MeshPtr sideChunk(const SquareFenceSetup& setup, const Side& side, int first, int last,
                          int bays) {
    MeshBuilder b;
    auto ground = [&](int k) {
        const Vec3 p = side.from + side.along * (side.length * k / bays);
        return Vec3{p.x, setup.groundAt(p.x, p.z), p.z};
    };
    for (int k = first; k < last; ++k) {
        const Vec3 p = ground(k), q = ground(k + 1);
        post(b, p, side);
        for (float h : kRailHeights) rail(b, p, q, side, h);
    }
    return b.finish();
}

void addWall(engine::GameObject& fence, const SquareFenceSetup& setup, const Side& side, int bays) {
    float low = setup.groundAt(side.from.x, side.from.z), high = low;
    for (int k = 1; k <= bays; ++k) {
        const Vec3 p = side.from + side.along * (side.length * k / bays);
        low = std::min(low, setup.groundAt(p.x, p.z));
        high = std::max(high, setup.groundAt(p.x, p.z));
    }
    const float bottom = low - kWallBelow, tall = high + kWallAbove - bottom;
    const Vec3 middle =
        side.from + side.along * (side.length / 2) - side.in * (kWallThick / 2 - kPostHalf);
    auto& wall = fence.addComponent<engine::BoxCollider>();
    wall.center = {middle.x, bottom + tall / 2, middle.z};
    const bool alongX = std::abs(side.along.x) > 0.5f;
    const float span = side.length + 2 * kWallThick;
    wall.size = alongX ? Vec3{span, tall, kWallThick} : Vec3{kWallThick, tall, span};
}

}  // namespace

engine::GameObject& buildSquareFence(engine::Scene& scene, const SquareFenceSetup& setup) {
    engine::GameObject& fence = scene.createObject("Fence");
    auto material = scenery::vertexColoured("Fence");
    for (int s = 0; s < 4; ++s) {
        const Side side = sideOf(s, setup.half);
        const int bays =
            std::max(kChunksPerSide, static_cast<int>(std::lround(side.length / kPostSpacing)));
        for (int c = 0; c < kChunksPerSide; ++c) {
            engine::GameObject& piece = scene.createObject(
                "FenceSide" + std::to_string(s) + "_" + std::to_string(c), &fence);
            scenery::show(piece,
                          sideChunk(setup, side, bays * c / kChunksPerSide,
                                    bays * (c + 1) / kChunksPerSide, bays),
                          material)
                .isStatic = true;
        }
        addWall(fence, setup, side, bays);
    }
    return fence;
}
