#include "scenes/prefabs/CarLamps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "instruments/StreetLight.h"
#include "scenes/prefabs/CarBody.h"
#include "scenes/prefabs/CarShapes.h"

using engine::Color;
using engine::GameObject;
using engine::Light;
using engine::LightType;
using engine::Mesh;
using engine::MeshRenderer;
using engine::Vec3;

namespace {

// Lens colours: dim enough to read as glass when off, and times kGlow bright when lit.
constexpr Color kWhiteLens{0.42f, 0.42f, 0.40f, 1};
constexpr Color kAmberLens{0.45f, 0.36f, 0.18f, 1};
constexpr Color kRedLens{0.42f, 0.02f, 0.02f, 1};
constexpr Color kBrakeLens{0.46f, 0.01f, 0.01f, 1};
constexpr float kGlow = 2.3f;
// Lenses lie just off the body, a lit cover just off its lens.
constexpr float kLensLift = 0.004f;
constexpr float kCoverLift = 0.008f;
constexpr float kLensBias = 2.0f;  // over the paint and the trim they lie on
constexpr float kLensShine = 0.6f;

// Headlights: the dipped beam lights the road ahead and the verges; the main beam reaches far
// down the road in a narrower cone. Both are spot lights, so that they light what is in front.
// The road meets the beams at a grazing angle, which takes most of their light: they are
// strong, and keep most of it to their range, as a lamp's lens throws it far ahead.
constexpr Color kBeamColour{1.0f, 0.95f, 0.85f, 1};
constexpr float kDippedRange = 45.0f, kDippedAngle = 75.0f, kDippedIntensity = 5.0f;
constexpr float kMainRange = 110.0f, kMainAngle = 50.0f, kMainIntensity = 6.0f;
constexpr float kBeamFalloff = 2.0f;
constexpr float kDippedPitch = 7.0f, kMainPitch = 2.5f;  // degrees below level

// Where each lamp's lens goes, made for a lift off the body: a lens, or a cover over it.
class LampShapes {
  public:
    LampShapes(const CarBody& body, float side) : body_(body), side_(side) {}

    // The end faces' lenses are laid out by the face's height, so that low noses keep them.
    Mesh head(float lift) const {
        const CarBody::Face f = body_.frontFace();
        return join(body_.sidePatch(f.z - 0.30f, f.z - 0.004f, 0.11f, 0.03f, side_, lift, true),
                    panel(f, 0.70f, 0.25f, 0.36f, 0.28f, lift));
    }
    Mesh daytime(float lift) const {
        const CarBody::Face f = body_.frontFace();
        return join(body_.sidePatch(f.z - 0.22f, f.z - 0.004f, 0.135f, 0.118f, side_, lift, true),
                    panel(f, 0.70f, 0.47f, 0.34f, 0.05f, lift));
    }
    Mesh fog(float lift) const {
        const CarBody::Face f = body_.frontFace();
        float h = f.top - f.bottom;
        return CarBody::facePanel(f, side_ * f.halfWidth * 0.86f, f.bottom + h * 0.17f, h * 0.2f,
                                  h * 0.14f, h * 0.06f, lift);
    }
    Mesh tail(float lift) const {
        const CarBody::Face f = body_.rearFace();
        return join(body_.sidePatch(f.z + 0.004f, f.z + 0.24f, 0.11f, 0.03f, side_, lift, true),
                    panel(f, 0.74f, 0.22f, 0.30f, 0.26f, lift));
    }
    Mesh brake(float lift) const {
        return panel(body_.rearFace(), 0.46f, 0.22f, 0.22f, 0.26f, lift);
    }
    Mesh reverse(float lift) const {
        return panel(body_.rearFace(), 0.46f, 0.45f, 0.18f, 0.1f, lift);
    }

  private:
    // A rounded lens on an end face: its centre across the face and its width as fractions of
    // the face's half width, its centre down from the top and its height as fractions of the
    // face's height.
    Mesh panel(const CarBody::Face& f, float across, float down, float width, float height,
               float lift) const {
        float h = f.top - f.bottom;
        return CarBody::facePanel(f, side_ * f.halfWidth * across, f.top - h * down,
                                  f.halfWidth * width, h * height, 0.02f, lift);
    }
    static Mesh join(Mesh a, Mesh b) {
        return engine::merge(std::vector<Mesh>{std::move(a), std::move(b)});
    }

    const CarBody& body_;
    float side_;
};

class LampMaker {
  public:
    LampMaker(GameObject& parent, CarLamps& lamps) : parent_(parent), lamps_(lamps) {}

    // A lens, and the glowing cover a lamp object shows over it.
    using Shape = Mesh (LampShapes::*)(float) const;
    MeshRenderer& lamp(const LampShapes& at, Shape shape, const std::string& name, Color colour,
                       GameObject* coverGroup = nullptr, const std::string& coverName = "") {
        MeshRenderer& lens = part(parent_, name, (at.*shape)(kLensLift), lamps_.lightOff, colour);
        if (coverGroup)
            part(*coverGroup, coverName, (at.*shape)(kCoverLift), lamps_.lightOn, colour);
        return lens;
    }
    GameObject& group(const char* name) { return parent_.scene().createObject(name, &parent_); }

  private:
    static MeshRenderer& part(GameObject& parent, const std::string& name, Mesh mesh,
                              const engine::MaterialPtr& material, Color colour) {
        GameObject& o = parent.scene().createObject(name, &parent);
        auto& r = o.addComponent<MeshRenderer>(engine::makeMesh(std::move(mesh)), material);
        r.setColor(colour);
        r.castShadows = false;
        return r;
    }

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

Light& addBeam(GameObject& parent, const char* name, Vec3 at, float intensity, float range,
               float angle, float pitch) {
    Light& beam = addLight(parent, name, LightType::Spot, at, kBeamColour, intensity, range);
    beam.spotAngle = angle;
    beam.falloff = kBeamFalloff;
    beam.transform().setLocalRotation(engine::Quat::euler(pitch, 0, 0));
    return beam;
}

// A glow that lights the ground behind the car only in the dark, as the street lamps do: by day
// its light is lost in the sun's, and a lit point light costs every pixel drawn.
void addNightGlow(GameObject& parent, const char* name, Vec3 at, Color colour, float intensity,
                  float range) {
    Light& glow = addLight(parent, name, LightType::Point, at, colour, 0.0f, range);
    auto& dark = glow.gameObject().addComponent<StreetLight>();
    dark.Lamp = &glow;
    dark.intensity = intensity;
}

engine::MaterialPtr lensMaterial(const char* name, Color emission) {
    auto material = engine::makeMaterial(name, Color::white(), emission);
    material->depthBias = kLensBias;
    material->specular = kLensShine;
    material->shininess = 60.0f;
    return material;
}

}  // namespace

CarLamps buildCarLamps(GameObject& car, const CarBody& body, const CarShape& shape) {
    CarLamps lamps;
    lamps.lightOff = lensMaterial("LampOff", Color::black());
    lamps.lightOn = lensMaterial("LampOn", {kGlow, kGlow, kGlow, 1});
    GameObject& root = car.scene().createObject("Lamps", &car);
    LampMaker make(root, lamps);
    lamps.lowBeam = &make.group("LowBeamOn");
    lamps.highBeam = &make.group("HighBeamOn");
    lamps.brakeOn = &make.group("BrakeOn");
    lamps.daytimeOn = &make.group("DayTimeOn");
    lamps.reverseOn = &make.group("ReverseOn");

    for (float side : {-1.0f, 1.0f}) {
        const LampShapes at(body, side);
        const std::string s = side < 0 ? "_L" : "_R";
        lamps.head.push_back(&make.lamp(at, &LampShapes::head, "HeadLamp" + s, kWhiteLens,
                                        lamps.highBeam, "HighBeamCover" + s));
        lamps.daytime.push_back(&make.lamp(at, &LampShapes::daytime, "DayLamp" + s, kWhiteLens,
                                           lamps.daytimeOn, "DayLampCover" + s));
        lamps.fog.push_back(&make.lamp(at, &LampShapes::fog, "FogLamp" + s, kAmberLens,
                                       lamps.lowBeam, "FogLampCover" + s));
        lamps.tail.push_back(&make.lamp(at, &LampShapes::tail, "TailLamp" + s, kRedLens));
        lamps.brake.push_back(&make.lamp(at, &LampShapes::brake, "BrakeLamp" + s, kBrakeLens,
                                         lamps.brakeOn, "BrakeLampCover" + s));
        lamps.reverse.push_back(&make.lamp(at, &LampShapes::reverse, "ReverseLamp" + s, kWhiteLens,
                                           lamps.reverseOn, "ReverseLampCover" + s));
    }

    const CarBody::Face front = body.frontFace(), rear = body.rearFace();
    const Vec3 beamAt{0, front.top - 0.25f * (front.top - front.bottom), front.z + 0.2f};
    // The lens-swapping cars set this one beam's strength and reach as the switches ask.
    lamps.beam = &addBeam(root, "Beam", beamAt, 0.0f, kDippedRange, kDippedAngle, kDippedPitch);
    lamps.dipped = {kDippedIntensity, kDippedRange};
    lamps.main = {kMainIntensity, kMainRange};
    addBeam(*lamps.lowBeam, "LowBeamLight", beamAt, kDippedIntensity, kDippedRange, kDippedAngle,
            kDippedPitch);
    addBeam(*lamps.highBeam, "HighBeamLight", beamAt, kMainIntensity, kMainRange, kMainAngle,
            kMainPitch);
    const float tailY = rear.top - 0.22f * (rear.top - rear.bottom);
    addNightGlow(*lamps.brakeOn, "BrakeGlow", {0, tailY, shape.rear - 0.4f}, {1, 0.1f, 0.05f, 1},
                 1.0f, 4);
    addNightGlow(*lamps.reverseOn, "ReverseGlow", {0, tailY, shape.rear - 0.5f}, Color::white(),
                 0.8f, 5);
    for (GameObject* g :
         {lamps.lowBeam, lamps.highBeam, lamps.brakeOn, lamps.daytimeOn, lamps.reverseOn})
        g->setActive(false);
    return lamps;
}
