#include "scenes/CarShapes.h"

#include <array>

#include "scenes/CarSetups.h"
#include "state/Catalogue.h"

namespace {

using engine::shapes::ProfilePoint;

// How a body's profile is laid out, as fractions of its collision box: the beltline's
// height, where the cabin's foot and roof start and end along the length (-0.5 rear bumper,
// +0.5 front bumper), how far the bonnet drops towards the nose, and the extras.
struct Proportions {
    float beltline;
    float glassRear, glassFront;  // foot of the cabin
    float roofRear, roofFront;    // top of the cabin
    float noseDrop;               // of the body's height
    float tailDrop;
    bool wing;
    bool removableRoof;
};

// Catalogue order: saloon, sport SUV, track SUV, long-nosed coupé, two super sports.
constexpr std::array<Proportions, kCarCount> kProportions{{
    {0.55f, -0.40f, 0.22f, -0.30f, 0.06f, 0.10f, 0.08f, false, false},
    {0.52f, -0.47f, 0.24f, -0.45f, 0.04f, 0.06f, 0.02f, false, false},
    {0.54f, -0.46f, 0.22f, -0.43f, 0.02f, 0.08f, 0.04f, true, false},
    {0.58f, -0.38f, 0.02f, -0.30f, -0.12f, 0.18f, 0.10f, false, true},
    {0.48f, -0.26f, 0.26f, -0.12f, 0.06f, 0.24f, 0.06f, true, false},
    {0.42f, -0.20f, 0.30f, -0.06f, 0.10f, 0.30f, 0.02f, true, false},
}};

constexpr float kRoofThickness = 0.04f;
constexpr float kGlassInset = 0.12f;   // the cabin is this much narrower than the body
constexpr float kBumperRound = 0.06f;  // of the length: how far the bumpers' lower corners sit in

CarShape makeShape(int car) {
    const CarSetup& setup = carSetup(car);
    const Proportions& p = kProportions[car];
    const engine::Vec3 size = setup.body.size, centre = setup.body.centre;
    float bottom = centre.y - size.y * 0.5f, top = centre.y + size.y * 0.5f;
    float rear = centre.z - size.z * 0.5f, front = centre.z + size.z * 0.5f;
    float belt = bottom + (top - bottom) * p.beltline;
    auto along = [&](float f) { return centre.z + size.z * f; };
    float round = size.z * kBumperRound;
    float bodyHeight = belt - bottom;
    CarShape s;
    s.bottom = bottom;
    s.bumperY = bottom + bodyHeight * 0.45f;
    s.noseY = belt - (top - bottom) * p.noseDrop;
    s.noseZ = front - round;
    s.tailY = belt - (top - bottom) * p.tailDrop;
    s.body = {{rear + round, bottom},
              {front - round, bottom},
              {front, s.bumperY},
              {s.noseZ, s.noseY},
              {along(p.glassFront), belt},
              {along(p.glassRear), belt},
              {rear, s.tailY},
              {rear, bottom + bodyHeight * 0.35f}};
    s.glass = {{along(p.glassRear), belt},
               {along(p.glassFront), belt},
               {along(p.roofFront), top - kRoofThickness},
               {along(p.roofRear), top - kRoofThickness}};
    s.roof = {{along(p.roofRear), top - kRoofThickness},
              {along(p.roofFront), top - kRoofThickness},
              {along(p.roofFront), top},
              {along(p.roofRear), top}};
    s.width = size.x;
    s.glassWidth = size.x - kGlassInset * 2;
    s.beltline = belt;
    s.front = front;
    s.rear = rear;
    s.wing = p.wing;
    s.removableRoof = p.removableRoof;
    return s;
}

}  // namespace

float CarShape::frontAt(float y) const {
    float t = (y - bumperY) / (noseY - bumperY);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return front + (noseZ - front) * t;
}

const CarShape& carShape(int car) {
    static const std::array<CarShape, kCarCount> shapes = [] {
        std::array<CarShape, kCarCount> all;
        for (int i = 0; i < kCarCount; ++i) all[i] = makeShape(i);
        return all;
    }();
    return shapes[car >= 0 && car < kCarCount ? car : 0];
}
