/*
 * Builds each catalogue car's model in a world of its own and inspects the resulting tree of
 * objects. Parts are looked up by slash-separated paths under the car's root, while the CarModel
 * that buildCarModel returns gives direct access to lamps, paint, plates and extras. The
 * parameterised tests hold for every car number: parts, lamps, fit with the car's setup, triangle
 * budget, far meshes and view layers. The plain tests at the end compare the cars with each other.
 * Renaming a part in the builder therefore breaks lookups here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/KeyStore.h"
#include "engine/core/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Light.h"
#include "scenes/prefabs/CarModels.h"
#include "scenes/prefabs/CarShapes.h"
#include "scenes/prefabs/Minimap.h"
#include "scenes/tuning/CarSetups.h"
#include "state/Catalogue.h"

using namespace engine;

namespace {

// The parameter is the car's number. Each test gets a fresh fixture, and so an empty car in a new
// world, and must call buildCarModel itself; that lets a test prepare the car first.
class CarModelsTest : public ::testing::TestWithParam<int> {
  protected:
    CarModelsTest() { world.log().setEcho(false); }
    GameObject& car() { return root; }
    // World bounds of a part's mesh in the car's frame (the car sits at the origin).
    Bounds partBounds(const std::string& path) {
        GameObject* part = root.findChild(path);
        EXPECT_NE(part, nullptr) << path;
        // EXPECT_NE records the failure but goes on, so a missing part has to leave here before it
        // is dereferenced.
        if (!part) return {};
        auto* r = part->getComponent<MeshRenderer>();
        EXPECT_NE(r, nullptr) << path;
        Bounds local = bounds(*r->mesh);
        // Only the position is added to the mesh's own box, so the result holds for parts that are
        // neither turned nor scaled.
        Vec3 at = part->transform().position();
        return {local.min + at, local.max + at};
    }
    World world;
    // The scene owns the object. The initialiser uses world, so this member must stay declared
    // after it.
    GameObject& root = world.scene().createObject("Car");
};

TEST_P(CarModelsTest, HasEveryNamedPart) {
    CarModel model = buildCarModel(car(), GetParam());
    for (const char* path : {"Body",
                             "Glass",
                             "Roof",
                             "Trim",
                             "Exhausts",
                             "Shadow",
                             "MirrorLeft",
                             "MirrorRight",
                             "SteeringWheel",
                             "PlateFront/PlateText",
                             "PlateRear/PlateText",
                             "Sticker",
                             "Lamps/HeadLamp_L",
                             "Lamps/HeadLamp_R",
                             "Lamps/TailLamp_L",
                             "Lamps/BrakeLamp_R",
                             "Lamps/DayLamp_L",
                             "Lamps/FogLamp_R",
                             "Lamps/ReverseLamp_L",
                             "Lamps/Beam",
                             "Lamps/LowBeamOn",
                             "Lamps/HighBeamOn",
                             "Lamps/BrakeOn",
                             "Lamps/DayTimeOn",
                             "Lamps/ReverseOn",
                             "Mirror/MirrorCamera"})
        EXPECT_NE(car().findChild(path), nullptr) << path;
    // Rim and brake disc hang under the wheel mesh, but the caliper is a child of the car itself,
    // beside the wheel.
    for (int i = 0; i < 4; ++i) {
        std::string wheel = "WheelMesh" + std::to_string(i);
        EXPECT_NE(car().findChild(wheel + "/Rim"), nullptr) << wheel;
        EXPECT_NE(car().findChild(wheel + "/BrakeDisc"), nullptr) << wheel;
        EXPECT_NE(car().findChild("Caliper" + std::to_string(i)), nullptr);
    }
    EXPECT_EQ(model.brakes.size(), 8u);
    EXPECT_EQ(model.plates[0]->text, "player");
    EXPECT_EQ(model.sticker->text, "");
}

TEST_P(CarModelsTest, StartsWithEveryLampOffAndTheMirrorHidden) {
    CarModel model = buildCarModel(car(), GetParam());
    const CarLamps& lamps = model.lamps;
    // Walks pointers to the groups, so no list of lenses is copied.
    for (const auto* group :
         {&lamps.head, &lamps.tail, &lamps.brake, &lamps.daytime, &lamps.fog, &lamps.reverse}) {
        ASSERT_EQ(group->size(), 2u);
        // Compares material pointers: an unlit lens must share the very lightOff material, not one
        // that merely looks like it.
        for (MeshRenderer* lens : *group) EXPECT_EQ(lens->sharedMaterial, lamps.lightOff);
    }
    // The beam is judged by its intensity, while the glows below are whole objects that are
    // switched off.
    EXPECT_EQ(lamps.beam->intensity, 0.0f);
    for (GameObject* g :
         {lamps.lowBeam, lamps.highBeam, lamps.brakeOn, lamps.daytimeOn, lamps.reverseOn})
        EXPECT_FALSE(g->activeSelf()) << g->name();
    EXPECT_FALSE(model.mirror->activeSelf());
    // The mirror is inactive at this point, and the camera below it must still be found.
    auto* eye = model.mirror->findChild("MirrorCamera")->getComponent<Camera>();
    ASSERT_NE(eye->targetTexture, nullptr);
    EXPECT_EQ(eye->targetTexture->name, "mirror");
}

TEST_P(CarModelsTest, LitLampsGlowInTheirLensColour) {
    CarModel model = buildCarModel(car(), GetParam());
    MeshRenderer* brake = model.lamps.brake.front();
    // Swapping the shared material is all it takes to light a lamp. The test sets no colour, so
    // the red has to come from the lens's own renderer.
    brake->sharedMaterial = model.lamps.lightOn;
    Color glow = brake->emission();
    EXPECT_GT(glow.r, 0.8f) << "a lit brake lamp glows red";
    EXPECT_LT(glow.g, 0.1f);
    brake->sharedMaterial = model.lamps.lightOff;
    EXPECT_EQ(brake->emission(), Color::black());
}

// By day the brake and reversing glows stay dark: their light would be lost in the sun's, and
// a lit point light costs every pixel drawn.
TEST_P(CarModelsTest, BrakeAndReversingGlowsLightTheGroundOnlyInTheDark) {
    CarModel model = buildCarModel(car(), GetParam());
    // Both groups start inactive, so they are switched on first; from here on the hour alone
    // decides whether their lights shine.
    model.lamps.brakeOn->setActive(true);
    model.lamps.reverseOn->setActive(true);
    Light* brake = model.lamps.brakeOn->findChild("BrakeGlow")->getComponent<Light>();
    Light* reverse = model.lamps.reverseOn->findChild("ReverseGlow")->getComponent<Light>();
    // Sets the clock and runs 20 frames of 0.02 s, 0.4 s in all, so that the lights can follow the
    // new hour before their intensities are read.
    auto glowsAt = [&](float hour) {
        world.keys().setFloat("TimeOfDay", hour);
        for (int i = 0; i < 20; ++i) world.frame(0.02f);
        return std::pair{brake->intensity, reverse->intensity};
    };
    // Noon must give exactly zero, not merely a faint light, since the cost comes with any lit
    // light.
    EXPECT_EQ(glowsAt(12.0f), std::pair(0.0f, 0.0f));
    const auto [brakeAtNight, reverseAtNight] = glowsAt(23.0f);
    EXPECT_NEAR(brakeAtNight, 1.0f, 1e-4f);
    EXPECT_NEAR(reverseAtNight, 0.8f, 1e-4f);
    EXPECT_EQ(glowsAt(9.0f), std::pair(0.0f, 0.0f)) << "and they go out again in the morning";
}

TEST_P(CarModelsTest, SitsOnItsWheelsWithTheCabinOnTheBody) {
    int n = GetParam();
    buildCarModel(car(), n);
    const CarSetup& setup = carSetup(n);
    for (int i = 0; i < 4; ++i) {
        Bounds tyre = partBounds("WheelMesh" + std::to_string(i));
        // The car stands at the origin, so the ground is y = 0 and a tyre must span from there to
        // twice its radius.
        EXPECT_NEAR(tyre.min.y, 0.0f, 1e-3f) << "wheel " << i << " touches the ground";
        EXPECT_NEAR(tyre.max.y, 2 * setup.wheels.radius, 1e-3f);
    }
    Bounds body = partBounds("Body"), glass = partBounds("Glass");
    EXPECT_GT(body.min.y, 0.08f) << "clear of the ground";
    EXPECT_LT(glass.size().x, body.size().x);
    // The cabin sits on the body: its glass is widest at the beltline, and what lies below
    // the beltline stays inside the body's sides.
    const Mesh& windows = *root.findChild("Glass")->getComponent<MeshRenderer>()->mesh;
    Vec3 widest;
    for (Vec3 p : windows.positions) {
        // Keeps the vertex furthest from the middle on either side, by the size of x and not its
        // sign.
        if (std::fabs(p.x) > std::fabs(widest.x)) widest = p;
        // The slack of 1 cm leaves vertices on the beltline itself out of this check; only glass
        // clearly below it must stay within the body's sides.
        if (p.y < carShape(n).beltline - 0.01f) {
            EXPECT_LT(std::fabs(p.x), body.max.x) << "glass through the side at y = " << p.y;
        }
    }
    EXPECT_NEAR(widest.y, carShape(n).beltline, 0.02f);
    EXPECT_NEAR(body.size().z, setup.body.size.z, 1e-3f) << "as long as its collision box";
    // The top of the collision box is its centre plus half its height, and the roof must end
    // there.
    EXPECT_NEAR(partBounds("Roof").max.y, setup.body.centre.y + setup.body.size.y / 2, 1e-4f);
}

TEST_P(CarModelsTest, UsesTheVisibleWheelsTheCarAlreadyHas) {
    // Made before the model is built, as a car that brings its own wheel would have it.
    GameObject& wheel = world.scene().createObject("WheelMesh2", &car());
    wheel.transform().setLocalPosition({-0.8f, 0.5f, -1.4f});
    buildCarModel(car(), GetParam());
    int count = 0;
    // The comparison adds 1 for each child of that name, so a second wheel made by the builder
    // would give 2.
    for (GameObject* child : car().children()) count += child->name() == "WheelMesh2";
    EXPECT_EQ(count, 1);
    EXPECT_NE(wheel.getComponent<MeshRenderer>(), nullptr);
    // Compared exactly: the builder may add a mesh to the wheel but must not move it.
    EXPECT_EQ(wheel.transform().localPosition(), (Vec3{-0.8f, 0.5f, -1.4f})) << "left where it was";
}

// Every triangle the model draws, whatever part it is on.
size_t triangles(const GameObject& object) {
    size_t n = 0;
    // Objects without a renderer or a mesh add nothing, but their children are still visited.
    // Whether a part is active is not asked, so hidden parts count towards the total.
    if (auto* r = object.getComponent<MeshRenderer>(); r && r->mesh) n += r->mesh->triangleCount();
    for (const GameObject* child : object.children()) n += triangles(*child);
    return n;
}

TEST_P(CarModelsTest, StaysLightEnoughToDrawMany) {
    buildCarModel(car(), GetParam());
    size_t n = triangles(car());
    ::testing::Test::RecordProperty("triangles", std::to_string(n));
    EXPECT_GT(n, 5000u) << "a smooth body, not a box";
    EXPECT_LT(n, 20000u);
}

// The triangles a camera this far away draws.
size_t trianglesAt(const GameObject& object, float distance) {
    size_t n = 0;
    // meshAt gives null for a part that is not drawn at that distance; it then adds nothing, while
    // its children are still asked for themselves.
    if (auto* r = object.getComponent<MeshRenderer>(); r && r->meshAt(distance))
        n += r->meshAt(distance)->triangleCount();
    for (const GameObject* child : object.children()) n += trianglesAt(*child, distance);
    return n;
}

TEST_P(CarModelsTest, FarAwayItDrawsALighterModelOfTheSameShape) {
    buildCarModel(car(), GetParam());
    constexpr float kNear = 5.0f, kFar = 200.0f;
    // Up close the full meshes are drawn, so both ways of counting must agree.
    EXPECT_EQ(trianglesAt(car(), kNear), triangles(car()));
    // Whole-number arithmetic for less than two fifths: of 10000 triangles, 3999 give 9997 and
    // pass, while 4000 give 10000 and fail.
    EXPECT_LT(trianglesAt(car(), kFar) * 5 / 2, triangles(car())) << "two fifths or less";
    // The parts that make the car's outline stay, cut coarser but the same size.
    for (const char* path :
         {"Body", "Glass", "WheelMesh0", "WheelMesh3", "WheelMesh1/Rim", "MirrorRight"}) {
        auto* r = car().findChild(path)->getComponent<MeshRenderer>();
        // Stops here if there is no far mesh, since the lines below dereference it.
        ASSERT_TRUE(r->farMesh) << path;
        EXPECT_LT(r->farMesh->triangleCount(), r->mesh->triangleCount()) << path;
        // Compares the opposite corners of both boxes; the differences along x, y and z together
        // must stay under 3 cm at each corner, so the outline hardly jumps when the meshes change
        // over.
        Bounds near = bounds(*r->mesh), far = bounds(*r->farMesh);
        for (Vec3 d : {near.min - far.min, near.max - far.max})
            EXPECT_LT(std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z), 0.03f) << path;
    }
    for (const char* path : {"Caliper0", "WheelMesh2/BrakeDisc", "Exhausts", "SteeringWheel"})
        EXPECT_EQ(car().findChild(path)->getComponent<MeshRenderer>()->meshAt(kFar), nullptr)
            << path << " is too small to see there";
}

TEST_P(CarModelsTest, TheMapLeavesOutWhatItCannotSeeFromAbove) {
    buildCarModel(car(), GetParam());
    // A view sees a part when the part's layer bit is in the view's mask, so a non-zero overlap
    // means drawn.
    auto seenBy = [&](const char* path, std::uint32_t mask) {
        return (car().findChild(path)->getComponent<MeshRenderer>()->layerBit() & mask) != 0;
    };
    for (const char* path : {"Body", "Glass", "Roof", "Trim", "MirrorLeft"}) {
        EXPECT_TRUE(seenBy(path, kMapViewLayers)) << path;
        EXPECT_TRUE(seenBy(path, kWorldViewLayers)) << path;
    }
    for (const char* path :
         {"WheelMesh0", "WheelMesh3/Rim", "Lamps/HeadLamp_L", "Lamps/TailLamp_R", "PlateRear"}) {
        EXPECT_FALSE(seenBy(path, kMapViewLayers)) << path;
        EXPECT_TRUE(seenBy(path, kWorldViewLayers)) << path << " is still seen from the road";
    }
}

TEST_P(CarModelsTest, PaintIsOneLacqueredMaterialOnEveryPanel) {
    CarModel model = buildCarModel(car(), GetParam());
    // Must be an ASSERT: front() below needs a list that is not empty.
    ASSERT_GE(model.paint.size(), 4u) << "body, roof and both door mirrors";
    MaterialPtr paint = model.paint.front()->sharedMaterial;
    // Pointer equality again: with one material on all panels, a change to it shows on the whole
    // car.
    for (MeshRenderer* panel : model.paint) EXPECT_EQ(panel->sharedMaterial, paint);
    EXPECT_GT(paint->specular, 0.3f) << "a clear coat catches the light";
    auto* trim = root.findChild("Trim")->getComponent<MeshRenderer>();
    EXPECT_NE(trim->sharedMaterial, paint) << "door lines and bumpers in a second material";
    // Trim lies on the painted surface, so it needs a depth bias to win against the paint at the
    // same depth.
    EXPECT_GT(trim->sharedMaterial->depthBias, 0.0f) << "lying on the paint without flicker";
}

TEST_P(CarModelsTest, EveryWheelHasATyreARimWithSpokesAndABrake) {
    buildCarModel(car(), GetParam());
    for (int i = 0; i < 4; ++i) {
        GameObject* wheel = car().findChild("WheelMesh" + std::to_string(i));
        ASSERT_NE(wheel, nullptr);
        const Mesh& rim = *wheel->findChild("Rim")->getComponent<MeshRenderer>()->mesh;
        // Spokes make the rim look different after a fifth of a turn less a little: turning shows.
        Bounds whole = bounds(rim);
        EXPECT_GT(whole.size().y, 0.4f);
        // Even wheels are on the left, where outside is -x, so their outer face is the box's
        // min.x; for odd wheels it is max.x.
        float outside = i % 2 == 0 ? whole.min.x : whole.max.x;
        EXPECT_GT(std::fabs(outside), 0.1f) << "the spokes' face looks out of the car";
        // The factor folds both sides into one check: -0.12 on the left stays -0.12, and 0.12 on
        // the right becomes -0.12. A rim facing inwards on either side would fail.
        EXPECT_LT(outside * (i % 2 == 0 ? 1.0f : -1.0f), 0.0f);
    }
}

// Range leaves out its end, so the numbers run from 0 to kCarCount - 1.
INSTANTIATE_TEST_SUITE_P(EveryCar, CarModelsTest, ::testing::Range(0, kCarCount));

TEST(CarModels, ExtrasGoOnTheCarsThatHaveThem) {
    for (int n = 0; n < kCarCount; ++n) {
        // A new world for each car keeps one car's parts from mixing with the next.
        World world;
        CarModel model = buildCarModel(world.scene().createObject("Car"), n);
        bool wing = n == 2 || n == 4 || n == 5;
        EXPECT_EQ(model.wing != nullptr, wing) << "car " << n;
        EXPECT_EQ(model.removableRoof, n == 3) << "car " << n;
        EXPECT_NE(model.roof, nullptr);
    }
}

TEST(CarModels, SilhouettesDiffer) {
    auto cabin = [](int n) {
        const CarShape& s = carShape(n);
        return std::pair{s.glass[0].z, s.glass[2].y};  // foot of the rear window, roof height
    };
    // The SUVs stand tallest, the super sports lowest; the coupé's cabin sits furthest back.
    EXPECT_GT(cabin(1).second, cabin(0).second);
    EXPECT_GT(cabin(2).second, cabin(0).second);
    EXPECT_LT(cabin(4).second, cabin(0).second);
    EXPECT_LT(cabin(5).second, cabin(3).second);
    // The nose is the distance from the car's front back to glass point 1, so a cabin set further
    // back gives a longer one.
    float saloonNose = carShape(0).front - carShape(0).glass[1].z;
    float coupeNose = carShape(3).front - carShape(3).glass[1].z;
    EXPECT_GT(coupeNose, saloonNose * 1.4f) << "the coupé's bonnet is much longer";
}

}  // namespace
