/*
 * Paints the buttons, lamps and gauges of the driving display from simple shapes, and enters them
 * by name and size in a picture library. Most painters place their symbol through a Frame, whose
 * coordinates are fractions of its height h measured from the centre c, with y growing downwards,
 * so symbols scale with the picture. Plates and rims use fixed widths instead. Fills are laid one
 * over another, so their order matters: plate first, symbol last.
 */
#include "scenes/content/GamePictures.h"

#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ui/PictureLibrary.h"
#include "engine/core/ui/PicturePainter.h"
#include "scenes/content/PictureFrame.h"

namespace {

using namespace engine;
using namespace engine::shape;
using Paint = PicturePainter;

constexpr Color kSymbol = Color::white();
constexpr Color kPlate{0.0f, 0.0f, 0.0f, 0.5f};
// A faint light over the plate: tinted, the whole key takes the widget's colour a little.
constexpr Color kGlow{1.0f, 1.0f, 1.0f, 0.14f};
constexpr Color kDial{0.05f, 0.05f, 0.07f, 0.85f};
constexpr float kCorner = 12.0f;
constexpr float kRim = 1.5f;  // half width

// The plate, its glow and its rim: the look of every button.
void key(Paint& p) {
    Vec2 c = p.centre();
    // The box stops 2 units short of the picture's border. The rim reaches 1.5 to either side of
    // that edge, so half a unit stays free outside it and the rim is not cut off.
    Shape plate = roundedBox(c, c - Vec2{kRim + 0.5f, kRim + 0.5f}, kCorner);
    p.fill(plate, kPlate);
    p.fill(plate, kGlow);
    p.fill(outline(plate, kRim), kSymbol);
}

using pictures::Frame;
using pictures::frameOf;

void pedal(Paint& p, int ribs, float ribHalfLength) {
    key(p);
    // Rib spacing follows the picture's height and rib length its width, so the ribs fill a tall
    // pedal as well as a square one.
    Frame f{p.centre(), p.size().y};
    float span = 0.6f;  // of the height, top rib to bottom rib
    for (int i = 0; i < ribs; ++i) {
        // Needs at least two ribs, as the span is divided by ribs - 1. Seven ribs lie 0.1 apart,
        // from -0.3 to 0.3; five lie 0.15 apart.
        float y = -span / 2 + span * static_cast<float>(i) / static_cast<float>(ribs - 1);
        float half = ribHalfLength * p.size().x;
        p.fill(segment({f.c.x - half, f(0, y).y}, {f.c.x + half, f(0, y).y}, 0.02f * f.h), kSymbol);
    }
}

// An arrow pointing right (direction 1) or left (-1).
void steerArrow(Paint& p, float direction) {
    key(p);
    Frame f = frameOf(p);
    // One set of corners serves both arrows: x is multiplied by direction, which puts the tip at
    // 0.3 or at -0.3.
    auto at = [&](float x, float y) { return f(x * direction, y); };
    p.fill(polygon({at(-0.3f, -0.08f), at(0.02f, -0.08f), at(0.02f, -0.24f), at(0.3f, 0.0f),
                    at(0.02f, 0.24f), at(0.02f, 0.08f), at(-0.3f, 0.08f)}),
           kSymbol);
}

void steeringWheel(Paint& p) {
    Frame f = frameOf(p);
    p.fill(circle(f.c, 0.5f * f.h - 1.0f), Color{0.0f, 0.0f, 0.0f, 0.3f});
    p.fill(outline(circle(f.c, 0.42f * f.h), 0.045f * f.h), kSymbol);
    p.fill(circle(f.c, 0.1f * f.h), kSymbol);
    // Spokes to the left, the right and straight down. They end at 0.42, the middle of the rim's
    // stroke, so no gap shows where they join.
    for (Vec2 end : {f(-0.42f, 0.0f), f(0.42f, 0.0f), f(0.0f, 0.42f)})
        p.fill(segment(f.c, end, 0.045f * f.h), kSymbol);
}

// A round lamp symbol between two arcs, like "(P)" or "(!)", about the picture's centre.
void bracketed(Paint& p, const Frame& f, const Shape& inside) {
    p.fill(outline(circle(f.c, 0.25f * f.h), 0.035f * f.h), kSymbol);
    Shape arcs = outline(circle(f.c, 0.37f * f.h), 0.035f * f.h);
    // The box is 0.24 h to either side and taller than the circle, so it cuts away the top and
    // bottom and leaves an arc on the left and one on the right.
    p.fill(subtract(arcs, roundedBox(f.c, {0.24f * f.h, f.h}, 0.0f)), kSymbol);
    p.fill(inside, kSymbol);
}

Shape letterP(const Frame& f) {
    float stroke = 0.035f * f.h;
    float stemX = -0.07f, top = -0.14f, bottom = 0.14f, bowlBottom = 0.01f;
    // Half the height of the bowl: (0.01 + 0.14) / 2 = 0.075, which puts its centre at y = -0.065.
    float bowlR = (bowlBottom - top) / 2, bowlX = 0.0f;
    Vec2 bowlC = f(bowlX, top + bowlR);
    // Only the right half of the ring is kept; the polyline below ties its two open ends to the
    // stem.
    Shape bowl =
        intersect(outline(circle(bowlC, bowlR * f.h), stroke), halfPlane(bowlC, {1.0f, 0.0f}));
    return unite(
        unite(segment(f(stemX, top), f(stemX, bottom), stroke), bowl),
        polyline({f(bowlX, top), f(stemX, top), f(stemX, bowlBottom), f(bowlX, bowlBottom)},
                 stroke));
}

Shape exclamation(const Frame& f) {
    return unite(segment(f(0.0f, -0.14f), f(0.0f, 0.04f), 0.04f * f.h),
                 circle(f(0.0f, 0.13f), 0.04f * f.h));
}

void handbrake(Paint& p) {
    key(p);
    Frame f = frameOf(p);
    // Enlarges the symbol alone: the plate is already painted and f is a local copy.
    f.h *= 1.1f;
    bracketed(p, f, letterP(f));
}

void brakeWarning(Paint& p) {
    Frame f = frameOf(p);
    // A round plate in place of the button's key, as this is a lamp and not something to press.
    p.fill(circle(f.c, 0.5f * f.h - 0.5f), kPlate);
    bracketed(p, f, exclamation(f));
}

// A headlamp: a lens facing left with beams coming out of it, dipped or level.
void headlamp(Paint& p, float beamDrop, int beams) {
    key(p);
    Frame f = frameOf(p);
    Vec2 bulb = f(0.12f, 0.0f);
    float r = 0.22f * f.h;
    // The half plane keeps the part of the circle to the right of x = 0.02, which gives the lens
    // its flat left face. The beams start at -0.06, clear of it.
    p.fill(intersect(circle(bulb, r), halfPlane(f(0.02f, 0.0f), {1.0f, 0.0f})), kSymbol);
    float spread = 0.34f;
    for (int i = 0; i < beams; ++i) {
        // Needs at least two beams, as the spread is divided by beams - 1. A beamDrop of 0.14
        // lowers the outer end of each beam by that much; 0 keeps them level.
        float y = -spread / 2 + spread * static_cast<float>(i) / static_cast<float>(beams - 1);
        p.fill(segment(f(-0.06f, y), f(-0.36f, y + beamDrop), 0.028f * f.h), kSymbol);
    }
}

void hazards(Paint& p) {
    key(p);
    Frame f = frameOf(p);
    // Scales about y = 0.04, so the small triangle sits inside the large one: tips at -0.32 and
    // -0.122, bases at 0.34 and 0.175.
    auto triangle = [&](float s) {
        return polygon({f(0.0f, -0.36f * s + 0.04f), f(0.4f * s, 0.3f * s + 0.04f),
                        f(-0.4f * s, 0.3f * s + 0.04f)});
    };
    p.fill(outline(triangle(1.0f), 0.045f * f.h), kSymbol);
    p.fill(outline(triangle(0.45f), 0.035f * f.h), kSymbol);
}

// The sun: the lamps for driving by day.
void daytime(Paint& p) {
    key(p);
    Frame f = frameOf(p);
    p.fill(circle(f.c, 0.13f * f.h), kSymbol);
    // Eight rays, 45 degrees apart, starting at 0.21 to leave a ring free around the disc of 0.13.
    for (int i = 0; i < 8; ++i) {
        float a = static_cast<float>(i) * 45.0f * kDegToRad;
        Vec2 dir{std::cos(a), std::sin(a)};
        p.fill(segment(f.c + dir * (0.21f * f.h), f.c + dir * (0.33f * f.h), 0.03f * f.h), kSymbol);
    }
}

// The interior mirror on its stem.
void mirrorButton(Paint& p) {
    key(p);
    Frame f = frameOf(p);
    p.fill(segment(f(0.0f, -0.34f), f(0.0f, -0.12f), 0.05f * f.h), kSymbol);
    // The top edge lies at 0.07 - 0.2 = -0.13, just where the stem ends, so the two strokes
    // overlap.
    Shape glass = roundedBox(f(0.0f, 0.07f), {0.62f * f.h, 0.2f * f.h}, 0.12f * f.h);
    p.fill(outline(glass, 0.045f * f.h), kSymbol);
    p.fill(segment(f(-0.3f, 0.14f), f(-0.18f, 0.0f), 0.03f * f.h), kSymbol);
}

// An arrow up or down (direction -1 or 1 along y) over the ground line.
void rideButton(Paint& p, float direction) {
    key(p);
    Frame f = frameOf(p);
    // Direction -1 gives a tip at -0.2 and a tail at 0.08; direction 1 swaps them. Either way the
    // arrow stays above the ground line at 0.26.
    float tip = -0.06f + 0.14f * direction, tail = -0.06f - 0.14f * direction;
    p.fill(polyline({f(-0.17f, tail), f(0.0f, tip), f(0.17f, tail)}, 0.045f * f.h), kSymbol);
    p.fill(segment(f(-0.3f, 0.26f), f(0.3f, 0.26f), 0.045f * f.h), kSymbol);
}

void fuelTrack(Paint& p) {
    Vec2 c = p.centre();
    Shape bar = roundedBox(c, c - Vec2{kRim + 0.5f, kRim + 0.5f}, c.y);
    p.fill(bar, kPlate);
    p.fill(outline(bar, kRim), kSymbol);
}

void fuelLevel(Paint& p) {
    Vec2 c = p.centre();
    constexpr float kInset = 6.0f;
    // The inset of 6 clears the track's rim, whose inner side is 3.5 units in. The radius equals
    // the half height, which makes the ends round; the picture must be more than 12 units high.
    p.fill(roundedBox(c, c - Vec2{kInset, kInset}, c.y - kInset), kSymbol);
}

void fuelPump(Paint& p) {
    Frame f = frameOf(p);
    Shape body = roundedBox(f(-0.1f, 0.02f), {0.22f * f.h, 0.34f * f.h}, 0.05f * f.h);
    Shape window = roundedBox(f(-0.1f, -0.14f), {0.13f * f.h, 0.09f * f.h}, 0.02f * f.h);
    // The window is cut out rather than painted over, so whatever lies behind the pump shows
    // through it.
    p.fill(subtract(body, window), kSymbol);
    // The hose starts at x = 0.12, the right edge of the body (-0.1 + 0.22).
    p.fill(polyline({f(0.12f, -0.12f), f(0.3f, -0.12f), f(0.3f, 0.22f), f(0.4f, 0.22f),
                     f(0.4f, -0.2f), f(0.28f, -0.34f)},
                    0.045f * f.h),
           kSymbol);
}

void dialFace(Paint& p) {
    Frame f = frameOf(p);
    p.fill(circle(f.c, 0.5f * f.h - 0.5f), kDial);
    // Centred 3 units in, the rim covers 1.5 to 4.5 units from the border and leaves a dark edge
    // outside it.
    p.fill(outline(circle(f.c, 0.5f * f.h - 3.0f), kRim), kSymbol);
}

}  // namespace

void addGamePictures(PictureLibrary& library) {
    using namespace pictures;
    // Painters with parameters are wrapped in lambdas, since the library's painters take only the
    // PicturePainter.
    library.add("GasPedal", kGasPedal, [](Paint& p) { pedal(p, 7, 0.22f); });
    library.add("BrakePedal", kBrakePedal, [](Paint& p) { pedal(p, 5, 0.3f); });
    library.add("Handbrake", kHandbrake, handbrake);
    library.add("SteerLeft", kSteerArrow, [](Paint& p) { steerArrow(p, -1.0f); });
    library.add("SteerRight", kSteerArrow, [](Paint& p) { steerArrow(p, 1.0f); });
    library.add("SteeringWheel", kSteeringWheel, steeringWheel);
    // The gear keys and the switches carry their letters as text.
    for (const char* name : {"GearD", "GearR", "GearN", "GearS", "Cruise", "RoofButton"})
        library.add(name, kKey, key);
    library.add("LampDaytime", kLampSwitch, daytime);
    library.add("LampLowBeam", kLampSwitch, [](Paint& p) { headlamp(p, 0.14f, 4); });
    library.add("LampHighBeam", kLampSwitch, [](Paint& p) { headlamp(p, 0.0f, 5); });
    library.add("LampHazards", kLampSwitch, hazards);
    // Raising is -1 because y grows downwards.
    library.add("RideRaise", kRideButton, [](Paint& p) { rideButton(p, -1.0f); });
    library.add("RideLower", kRideButton, [](Paint& p) { rideButton(p, 1.0f); });
    library.add("MirrorButton", kWideKey, mirrorButton);
    library.add("SwitchKey", kWideKey, key);
    library.add("FuelGaugeBg0", kFuelBar, fuelTrack);
    library.add("FuelGaugeBg1", kFuelPump, fuelPump);
    // Has the same size as FuelGaugeBg0, so the insets of level and track line up when one is laid
    // over the other.
    library.add("FuelLoad", kFuelBar, fuelLevel);
    library.add("BrakeLamp", kWarningLamp, brakeWarning);
    library.add("DialFace", kDialFace, dialFace);
}
