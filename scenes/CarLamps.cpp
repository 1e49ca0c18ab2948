/*
 * Builds a car's lamps from plain boxes placed by its body shape. Every lamp has a dim lens that
 * stays visible, and most also have a slightly larger glowing cover inside a group object. Turning
 * a group on or off shows or hides its covers together with any light placed in it, so the lenses
 * need no change. The groups are filled first and switched off at the end, and the returned
 * structure gives the caller the groups, lens renderers, materials and main beam.
 */
#include "scenes/CarLamps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/MeshShapes.h"
#include "scenes/CarShapes.h"

using engine::Color;
using engine::GameObject;
using engine::Light;
using engine::LightType;
using engine::MeshRenderer;
using engine::Vec3;

namespace {

// Lens colours: dim enough to read as glass when off, and times kGlow bright when lit.
constexpr Color kWhiteLens{0.42f, 0.42f, 0.40f, 1};
constexpr Color kAmberLens{0.45f, 0.36f, 0.18f, 1};
constexpr Color kRedLens{0.42f, 0.02f, 0.02f, 1};
constexpr Color kBrakeLens{0.46f, 0.01f, 0.01f, 1};
// A white lens channel of 0.42 comes to about 0.97 when lit, close to full brightness.
constexpr float kGlow = 2.3f;
constexpr float kCoverGrowth = 1.08f;    // a lit cover is a little larger than its lens
constexpr float kCoverForward = 0.006f;  // and sits just in front of it

// Where a lamp goes: centre, size, which end of the car it faces (+1 front, -1 rear).
struct LampSpot {
    Vec3 centre;
    Vec3 size;
    float facing;
};

// Makes lenses under the lamp root and covers under a group. It keeps references to both
// constructor arguments, so they must outlive it, and the two materials must be set before the
// first lens or cover is made.
class LampMaker {
  public:
    LampMaker(GameObject& parent, CarLamps& lamps) : parent_(parent), lamps_(lamps) {}

    MeshRenderer& lens(const char* name, const LampSpot& spot, Color colour) {
        MeshRenderer& r = part(parent_, name, spot, lamps_.lightOff, colour);
        return r;
    }
    // A glowing cover over a lens, inside a lamp object.
    void cover(GameObject& group, const char* name, const LampSpot& spot, Color colour) {
        // Works on a copy because the caller's spot also describes the lens.
        LampSpot lit = spot;
        lit.size = spot.size * kCoverGrowth;
        // Facing gives the shift its sign, so front covers move forward and rear ones backward.
        // For a lens 0.12 deep, growth adds 0.0048 at the face and the shift 0.006, leaving the
        // cover 0.0108 proud. Faces at the same depth would flicker against each other.
        lit.centre.z += spot.facing * kCoverForward;
        MeshRenderer& r = part(group, name, lit, lamps_.lightOn, colour);
        r.castShadows = false;
    }
    // Groups are given no offset of their own, so a cover can use the same coordinates as its
    // lens.
    GameObject& group(const char* name) {
        GameObject& g = parent_.scene().createObject(name, &parent_);
        return g;
    }

  private:
    MeshRenderer& part(GameObject& parent, const char* name, const LampSpot& spot,
                       const engine::MaterialPtr& material, Color colour) {
        GameObject& o = parent.scene().createObject(name, &parent);
        o.transform().setLocalPosition(spot.centre);
        auto& r = o.addComponent<MeshRenderer>(box(spot.size), material);
        r.setColor(colour);
        r.castShadows = false;
        return r;
    }
    static engine::MeshPtr box(Vec3 size) { return engine::makeMesh(engine::shapes::box(size)); }

    GameObject& parent_;
    CarLamps& lamps_;
};

Light& addLight(GameObject& parent, const char* name, LightType type, Vec3 at, Color colour,
                float intensity, float range) {
    GameObject& o = parent.scene().createObject(name, &parent);
    o.transform().setLocalPosition(at);
    auto& light = o.addComponent<Light>(type);
    light.color = colour;
    light.intensity = intensity;
    light.range = range;
    return light;
}

// A left and a right lamp mirrored across the car's centre line.
template <class Make>
void pair(float x, Make make) {
    // Negative x is the car's left. The suffix keeps the two objects' names apart.
    make(-x, "_L");
    make(x, "_R");
}

}  // namespace

CarLamps buildCarLamps(GameObject& car, const CarShape& shape) {
    CarLamps lamps;
    lamps.lightOff = engine::makeMaterial("LampOff", Color::white());
    lamps.lightOn = engine::makeMaterial("LampOn", Color::white(), {kGlow, kGlow, kGlow, 1});
    // Lenses, groups and lights all hang below this one object, so they follow the car.
    GameObject& root = car.scene().createObject("Lamps", &car);
    LampMaker make(root, lamps);

    const float half = shape.width * 0.5f;
    const float bottom = shape.bottom;
    // Head lamps just under the bonnet's edge, tail lamps just under the boot's, each half
    // sunk into the body.
    const float headY = shape.noseY - 0.07f;
    const float tailY = shape.tailY - 0.07f;
    // The offsets leave a thin edge showing. A head lens 0.12 deep, centred 0.04 behind the
    // surface, stands out by 0.02; a tail lens 0.08 deep, centred 0.03 inside, stands out by 0.01.
    const float front = shape.frontAt(headY) - 0.04f, rear = shape.rear + 0.03f;

    auto spot = [](float x, float y, float z, Vec3 size, float facing) {
        return LampSpot{{x, y, z}, size, facing};
    };
    lamps.lowBeam = &make.group("LowBeamOn");
    lamps.highBeam = &make.group("HighBeamOn");
    lamps.brakeOn = &make.group("BrakeOn");
    lamps.daytimeOn = &make.group("DayTimeOn");
    lamps.reverseOn = &make.group("ReverseOn");

    // On a car 1.8 wide, half is 0.9, so the head lamps are centred at x = -0.62 and 0.62.
    pair(half - 0.28f, [&](float x, const std::string& side) {
        LampSpot head = spot(x, headY, front, {0.34f, 0.10f, 0.12f}, 1);
        lamps.head.push_back(&make.lens(("HeadLamp" + side).c_str(), head, kWhiteLens));
        // The head lamp's cover belongs to the high beam group; the low beam group lights the fog
        // lamp's cover instead.
        make.cover(*lamps.highBeam, ("HighBeamCover" + side).c_str(), head, kWhiteLens);
        // The strip is 0.03 high and 0.09 lower, which leaves a gap of 0.025 below the head lens.
        LampSpot day = spot(x, headY - 0.09f, front, {0.30f, 0.03f, 0.12f}, 1);
        lamps.daytime.push_back(&make.lens(("DayLamp" + side).c_str(), day, kWhiteLens));
        make.cover(*lamps.daytimeOn, ("DayLampCover" + side).c_str(), day, kWhiteLens);
        LampSpot fog =
            spot(x * 0.95f, bottom + 0.10f, shape.front - 0.09f, {0.14f, 0.06f, 0.08f}, 1);
        lamps.fog.push_back(&make.lens(("FogLamp" + side).c_str(), fog, kAmberLens));
        make.cover(*lamps.lowBeam, ("FogLampCover" + side).c_str(), fog, kAmberLens);
    });
    pair(half - 0.20f, [&](float x, const std::string& side) {
        LampSpot tail = spot(x, tailY, rear, {0.28f, 0.09f, 0.08f}, -1);
        // Tail lamps get a lens only, with no cover and no group to switch.
        lamps.tail.push_back(&make.lens(("TailLamp" + side).c_str(), tail, kRedLens));
    });
    // Brake lamps sit inboard of the tail lamps. With half at 0.9 they span 0.35 to 0.53 and the
    // tail lamps 0.56 to 0.84, so the lenses do not overlap.
    pair(half - 0.46f, [&](float x, const std::string& side) {
        LampSpot brake = spot(x, tailY, rear, {0.18f, 0.09f, 0.08f}, -1);
        lamps.brake.push_back(&make.lens(("BrakeLamp" + side).c_str(), brake, kBrakeLens));
        make.cover(*lamps.brakeOn, ("BrakeLampCover" + side).c_str(), brake, kBrakeLens);
        LampSpot reverse = spot(x, tailY - 0.09f, rear, {0.12f, 0.05f, 0.08f}, -1);
        lamps.reverse.push_back(&make.lens(("ReverseLamp" + side).c_str(), reverse, kWhiteLens));
        make.cover(*lamps.reverseOn, ("ReverseLampCover" + side).c_str(), reverse, kWhiteLens);
    });

    const Color beamColour{1.0f, 0.95f, 0.85f, 1};
    // One light on the centre line stands in for both lamps, 0.2 ahead of the nose so that it
    // starts outside the body.
    const Vec3 beamAt{0, headY, shape.front + 0.2f};
    const engine::Quat dipped = engine::Quat::euler(6, 0, 0);  // a little below level
    // This light hangs on the root rather than in a group, so switching the groups does not affect
    // it; it starts dark through its zero intensity.
    lamps.beam = &addLight(root, "Beam", LightType::Spot, beamAt, beamColour, 0.0f, 5.42f);
    lamps.beam->spotAngle = 70;
    lamps.beam->transform().setLocalRotation(dipped);
    Light& low =
        addLight(*lamps.lowBeam, "LowBeamLight", LightType::Spot, beamAt, beamColour, 1.2f, 30);
    low.spotAngle = 70;
    low.transform().setLocalRotation(dipped);
    Light& high =
        addLight(*lamps.highBeam, "HighBeamLight", LightType::Spot, beamAt, beamColour, 1.6f, 70);
    // The high beam is narrower, reaches further and points closer to level. From a height of 0.65
    // its axis drops to zero height about 18.6 ahead, against about 6.2 for the dipped beam at 6
    // degrees.
    high.spotAngle = 45;
    high.transform().setLocalRotation(engine::Quat::euler(2, 0, 0));
    // The glow is placed behind the car, where it can light the rear panel and the road from
    // outside the body.
    addLight(*lamps.brakeOn, "BrakeGlow", LightType::Point, {0, tailY, shape.rear - 0.4f},
             {1, 0.1f, 0.05f, 1}, 1.0f, 4);
    addLight(*lamps.reverseOn, "ReverseGlow", LightType::Point, {0, tailY, shape.rear - 0.5f},
             Color::white(), 0.8f, 5);
    // Every group starts off, so a new car shows only its dim lenses until something activates a
    // group.
    for (GameObject* g :
         {lamps.lowBeam, lamps.highBeam, lamps.brakeOn, lamps.daytimeOn, lamps.reverseOn})
        g->setActive(false);
    return lamps;
}
