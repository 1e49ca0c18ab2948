#include "scenes/prefabs/CarShapes.h"

#include <array>

#include "scenes/tuning/CarSetups.h"
#include "state/Catalogue.h"

namespace {

// Each car's lines, in metres: heights above the ground, places along the length measured
// from the middle of the collision box.
struct Lines {
    float bottom, belt, noseY, tailY, deckY;
    float windscreenFoot, roofFront, roofRear, rearWindowFoot;
    float tumblehome, archFlare;
    int doors, exhausts;
    bool wing, removableRoof;
};

// Catalogue order: saloon, sport SUV, track SUV, long-nosed coupé, two super sports.
// clang-format off
constexpr std::array<Lines, kCarCount> kLines{{
    // A four-door saloon: three boxes, a short boot.
    {0.17f, 0.95f, 0.74f, 0.86f, 0.95f,  0.95f,  0.20f, -0.85f, -1.55f, 0.22f, 0.02f, 2, 1, false, false},
    // A tall SUV: upright screen, long roof, a steep hatch.
    {0.27f, 1.12f, 0.98f, 1.10f, 1.12f,  1.15f,  0.45f, -1.95f, -2.35f, 0.20f, 0.04f, 2, 1, false, false},
    // A coupé-SUV: lower, the roof sloping to a short tail.
    {0.23f, 1.06f, 0.92f, 1.02f, 1.05f,  1.15f,  0.40f, -1.15f, -2.20f, 0.24f, 0.05f, 2, 2, true, false},
    // The long-nosed coupé: a long bonnet, the cabin set well back.
    {0.15f, 0.86f, 0.70f, 0.84f, 0.88f, -0.05f, -0.60f, -1.30f, -1.95f, 0.24f, 0.03f, 1, 2, false, true},
    // A mid-engined super sport: the cabin forward, a long engine cover.
    {0.11f, 0.78f, 0.50f, 0.80f, 0.82f,  1.15f,  0.30f, -0.50f, -1.70f, 0.28f, 0.05f, 1, 2, true, false},
    // The lowest, widest super sport.
    {0.10f, 0.74f, 0.47f, 0.78f, 0.80f,  1.30f,  0.45f, -0.35f, -1.55f, 0.30f, 0.06f, 1, 2, true, false},
}};
// clang-format on

constexpr float kGlassInset = 0.11f;  // the cabin's foot is this much narrower than the body

CarShape makeShape(int car) {
    const CarSetup& setup = carSetup(car);
    const Lines& l = kLines[car];
    const engine::Vec3 size = setup.body.size, centre = setup.body.centre;
    CarShape s;
    s.width = size.x;
    s.glassWidth = size.x - 2 * kGlassInset;
    s.beltline = l.belt;
    s.roof = centre.y + size.y * 0.5f;
    s.bottom = l.bottom;
    s.front = centre.z + size.z * 0.5f;
    s.rear = centre.z - size.z * 0.5f;
    auto along = [&](float z) { return centre.z + z; };
    s.glass = {{along(l.rearWindowFoot), l.belt},
               {along(l.windscreenFoot), l.belt},
               {along(l.roofFront), s.roof},
               {along(l.roofRear), s.roof}};
    s.noseY = l.noseY;
    s.tailY = l.tailY;
    s.deckY = l.deckY;
    s.tumblehome = l.tumblehome;
    s.archFlare = l.archFlare;
    s.doors = l.doors;
    s.exhausts = l.exhausts;
    s.wing = l.wing;
    s.removableRoof = l.removableRoof;
    return s;
}

}  // namespace

const CarShape& carShape(int car) {
    static const std::array<CarShape, kCarCount> shapes = [] {
        std::array<CarShape, kCarCount> all;
        for (int i = 0; i < kCarCount; ++i) all[i] = makeShape(i);
        return all;
    }();
    return shapes[car >= 0 && car < kCarCount ? car : 0];
}
