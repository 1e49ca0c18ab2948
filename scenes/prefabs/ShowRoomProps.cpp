/*
 * Furnishes the show room with props built from simple shapes. Each prop function fills a Pieces
 * with coloured shapes in the prop's own frame, most with y = 0 at the floor and the front along
 * -Z. Furnisher merges them into one mesh, turns it by a yaw and sets it at an offset from the
 * room's centre. The colours are in the mesh, so ordinary props share one white material, while
 * the glowing band gets its own.
 */
#include "scenes/prefabs/ShowRoomProps.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/MeshShapes.h"

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Quat;
using engine::Vec3;
namespace shapes = engine::shapes;

namespace {

constexpr Color kRed{0.78f, 0.07f, 0.06f, 1};
constexpr Color kChrome{0.66f, 0.68f, 0.72f, 1};
constexpr Color kCharcoal{0.1f, 0.1f, 0.11f, 1};
constexpr Color kTyre{0.05f, 0.05f, 0.05f, 1};
constexpr Color kDoor{0.56f, 0.58f, 0.6f, 1};
constexpr Color kDoorRib{0.42f, 0.44f, 0.46f, 1};
constexpr Color kHazardYellow{0.95f, 0.75f, 0.05f, 1};
constexpr Color kLiftYellow{0.95f, 0.7f, 0.08f, 1};
constexpr Color kBlue{0.08f, 0.22f, 0.62f, 1};
constexpr Color kWood{0.45f, 0.3f, 0.18f, 1};
constexpr Color kPegboard{0.2f, 0.22f, 0.25f, 1};
constexpr Color kBeam{0.16f, 0.17f, 0.19f, 1};
constexpr Color kWhite = Color::white();
constexpr float kPosterHeight = 3.0f;  // of a poster's centre
constexpr float kNeonHeight = 2.7f;

// Pieces of one prop, each a shape in its colour at its place, merged into one mesh.
class Pieces {
  public:
    // The shape is taken by value, so painting it leaves the caller's mesh alone. Both vectors
    // grow together: meshes_[i] belongs at places_[i].
    void add(Mesh shape, Color colour, Vec3 at, Quat turn = Quat::identity()) {
        shape.paint(colour);
        meshes_.push_back(std::move(shape));
        places_.push_back({at, turn});
    }
    void box(Vec3 size, Color colour, Vec3 at) { add(shapes::box(size), colour, at); }
    // The list points into meshes_, which must not change until merge() returns. The pieces
    // themselves stay as they were.
    Mesh merged() const {
        std::vector<std::pair<const Mesh*, engine::Placement>> list;
        for (size_t i = 0; i < meshes_.size(); ++i) list.push_back({&meshes_[i], places_[i]});
        return engine::merge(list);
    }

  private:
    std::vector<Mesh> meshes_;
    std::vector<engine::Placement> places_;
};

// Keeps references to the scene and the room, so it must not outlive them. furnishShowRoom() uses
// one for the length of the call.
class Furnisher {
  public:
    Furnisher(engine::Scene& scene, GameObject& room, Vec3 centre)
        : scene_(scene), room_(room), centre_(centre) {}

    // Puts a prop at (x, y, z) from the room's centre, turned by yaw degrees.
    void place(const std::string& name, const Pieces& pieces, Vec3 at, float yaw) {
        show(name, pieces.merged(), material_, at, yaw);
    }
    // A prop that glows in one colour, whatever the lights.
    void placeGlowing(const std::string& name, const Pieces& pieces, Color colour, Vec3 at) {
        Mesh mesh = pieces.merged();
        // Drops the colours given to add(), so that the material alone sets the glow.
        mesh.colors.clear();
        show(name, std::move(mesh), engine::makeMaterial(name, colour, Color::black(), false), at,
             0.0f);
    }

  private:
    void show(const std::string& name, Mesh mesh, engine::MaterialPtr material, Vec3 at,
              float yaw) {
        GameObject& o = scene_.createObject(name, &room_);
        o.transform().setPosition(centre_ + at);
        o.transform().setEulerAngles({0, yaw, 0});
        auto& r = o.addComponent<engine::MeshRenderer>(engine::makeMesh(std::move(mesh)),
                                                       std::move(material));
        // Props are not to be moved once placed, since they count as static scenery.
        r.isStatic = true;
        r.castShadows = false;
    }

    engine::Scene& scene_;
    GameObject& room_;
    Vec3 centre_;
    engine::MaterialPtr material_ = engine::makeMaterial("Prop", kWhite);  // colours in the mesh
};

// A red chest of drawers with chrome handles. Wall props face along their local -Z, their
// backs to the wall.
Pieces toolChest() {
    Pieces p;
    p.box({1.6f, 1.1f, 0.6f}, kRed, {0, 0.55f, 0});
    // Handles run from 0.2 to 0.96 up the chest. Centred at z = -0.31 and 0.04 deep, they stand
    // 0.03 out of its front at -0.3.
    for (int i = 0; i < 5; ++i) p.box({1.2f, 0.03f, 0.04f}, kChrome, {0, 0.2f + i * 0.19f, -0.31f});
    p.box({1.64f, 0.05f, 0.64f}, kCharcoal, {0, 1.12f, 0});
    for (float x : {-0.7f, 0.7f})
        p.add(shapes::cylinder(0.05f, 0.08f, 8), kCharcoal, {x, 0.04f, -0.2f});
    return p;
}

Pieces tyreRack() {
    Pieces p;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i)
            p.add(shapes::wheel(0.34f, 0.24f, 18), kTyre,
                  {-1.0f + i * 0.5f, 0.4f + row * 0.78f, 0});
    // The shelf lies between the two rows, whose tyres are centred at heights 0.4 and 1.18.
    p.box({2.7f, 0.05f, 0.5f}, kChrome, {0, 0.76f, 0});
    for (float x : {-1.33f, 1.33f}) p.box({0.05f, 1.6f, 0.5f}, kChrome, {x, 0.8f, 0});
    return p;
}

// A ribbed steel door with hazard stripes along its foot, facing along its local -Z.
Pieces rollerDoor() {
    Pieces p;
    const float width = 5.0f, height = 4.2f;
    p.box({width, height, 0.06f}, kDoor, {0, height / 2, 0});
    // Starts above the hazard stripes, which end at 0.12, and gives 13 ribs, the last at 3.95.
    // They are deeper than the door, so they stand out 0.02 on both faces.
    for (float y = 0.35f; y < height; y += 0.3f) p.box({width, 0.05f, 0.1f}, kDoorRib, {0, y, 0});
    p.box({width + 0.5f, 0.3f, 0.2f}, kCharcoal, {0, height + 0.15f, 0});
    for (float x : {-1.0f, 1.0f})
        p.box({0.25f, height + 0.3f, 0.2f}, kCharcoal, {x * (width / 2 + 0.12f), height / 2, 0});
    // Ten blocks of 0.5 fill the door's width exactly, centred from -2.25 to 2.25, yellow first.
    for (int i = 0; i < 10; ++i)
        p.box({width / 10, 0.12f, 0.12f}, i % 2 ? kCharcoal : kHazardYellow,
              {-width / 2 + width / 20 + i * width / 10, 0.06f, -0.04f});
    return p;
}

// A two-post lift: yellow posts, their feet and the lifting arms folded in.
Pieces carLift() {
    Pieces p;
    for (float x : {-1.6f, 1.6f}) {
        p.box({0.3f, 3.4f, 0.3f}, kLiftYellow, {x, 1.7f, 0});
        p.box({0.6f, 0.04f, 0.6f}, kCharcoal, {x, 0.02f, 0});
        // The factor 0.78 draws the arm in towards the middle: its centre is at 1.248 and it
        // reaches from 0.798 to 1.698, so it overlaps the post at 1.6.
        p.box({0.9f, 0.08f, 0.14f}, kCharcoal, {x * 0.78f, 0.5f, -0.25f});
        p.box({0.9f, 0.08f, 0.14f}, kCharcoal, {x * 0.78f, 0.5f, 0.25f});
    }
    // Rests on the posts, which end at 3.4, and is as wide as their outer faces: 3.2 + 0.3.
    p.box({3.5f, 0.2f, 0.25f}, kLiftYellow, {0, 3.5f, 0});
    return p;
}

Pieces oilDrums() {
    Pieces p;
    // One colour for each drum; the loop's count must match.
    const Color colours[] = {kRed, kBlue, kCharcoal};
    for (int i = 0; i < 3; ++i) {
        // Drums 0.6 across stand 0.66 apart, the middle one 0.25 further along Z.
        Vec3 at{i * 0.66f - 0.66f, 0.45f, (i % 2) * 0.25f};
        p.add(shapes::cylinder(0.3f, 0.9f, 16), colours[i], at);
        for (float y : {-0.3f, 0.3f})
            p.add(shapes::cylinder(0.31f, 0.03f, 16), kChrome, at + Vec3{0, y, 0});
    }
    return p;
}

// A bench with a wooden top, a vice and a board of tools on the wall behind it.
Pieces workbench() {
    Pieces p;
    p.box({2.6f, 0.08f, 0.8f}, kWood, {0, 0.92f, 0});
    for (float x : {-1.2f, 1.2f})
        for (float z : {-0.32f, 0.32f}) p.box({0.06f, 0.9f, 0.06f}, kCharcoal, {x, 0.45f, z});
    p.box({2.5f, 0.04f, 0.7f}, kCharcoal, {0, 0.25f, 0});
    // The vice's underside, 1.04 - 0.08, meets the bench top at 0.96.
    p.box({0.2f, 0.16f, 0.18f}, kBlue, {-0.9f, 1.04f, -0.2f});
    p.box({2.6f, 1.4f, 0.04f}, kPegboard, {0, 1.9f, 0.38f});
    // Spanners and screwdrivers hanging on the board.
    for (int i = 0; i < 9; ++i) {
        float x = -1.1f + i * 0.27f;
        float length = 0.3f + 0.05f * (i % 3);
        // Subtracting half the length hangs every tool from the same height, 2.3. The third is 0.4
        // long, so it is centred at 2.1 and ends at 1.9.
        p.box({0.04f, length, 0.02f}, i % 3 == 0 ? kRed : kChrome, {x, 2.3f - length / 2, 0.35f});
    }
    return p;
}

// A framed race poster: a chequered flag, or bold stripes in a colour.
Pieces poster(bool chequered, Color colour) {
    Pieces p;
    const float w = 1.4f, h = 2.0f;
    p.box({w + 0.1f, h + 0.1f, 0.03f}, kCharcoal, {0, 0, 0.02f});
    if (chequered) {
        const int n = 6;
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < n; ++k)
                p.box({w / n, w / n, 0.02f}, (i + k) % 2 ? kCharcoal : kWhite,
                      {-w / 2 + w / n * (i + 0.5f), h / 2 - w / n * (k + 0.5f) - 0.1f, 0});
        p.box({w, 0.3f, 0.02f}, kRed, {0, -h / 2 + 0.3f, 0});
    } else {
        p.box({w, h, 0.02f}, colour, {0, 0, 0});
        for (int i = 0; i < 3; ++i) p.box({w, 0.08f, 0.025f}, kWhite, {0, -0.3f - i * 0.16f, 0});
    }
    return p;
}

Pieces roofBeams(Vec3 half) {
    Pieces p;
    for (int i = -2; i <= 2; ++i)
        p.box({half.x * 2, 0.35f, 0.3f}, kBeam, {0, 0, i * half.z * 0.4f});
    return p;
}

// A red light line around the walls over the skirting.
Pieces neonBand(Vec3 half) {
    Pieces p;
    const float t = 0.05f;
    // At 0.16 in from the wall's line the band spans 9.815 to 9.865 for a half depth of 10, in
    // front of the wall panel's face at 9.9.
    p.box({half.x * 2 - 0.6f, t, t}, kRed, {0, 0, half.z - 0.16f});
    p.box({half.x * 2 - 0.6f, t, t}, kRed, {0, 0, -half.z + 0.16f});
    p.box({t, t, half.z * 2 - 0.6f}, kRed, {half.x - 0.16f, 0, 0});
    p.box({t, t, half.z * 2 - 0.6f}, kRed, {-half.x + 0.16f, 0, 0});
    return p;
}

}  // namespace

// Offsets are from the room's centre. The yaw turns a prop's front into the room: 0 at the +Z
// wall, 180 at -Z, 90 at +X and -90 at -X.
void furnishShowRoom(engine::Scene& scene, GameObject& room, Vec3 centre, Vec3 half) {
    Furnisher f(scene, room, centre);
    const float hx = half.x, hz = half.z;
    f.place("ToolChest", toolChest(), {-4.0f, 0, hz - 0.45f}, 0);
    f.place("ToolChest", toolChest(), {-2.2f, 0, hz - 0.45f}, 0);
    f.place("ToolChest", toolChest(), {3.0f, 0, -hz + 0.45f}, 180);
    f.place("TyreRack", tyreRack(), {hx - 0.45f, 0, -5.5f}, 90);
    f.place("TyreRack", tyreRack(), {-hx + 0.45f, 0, 5.0f}, -90);
    f.place("RollerDoor", rollerDoor(), {-hx + 0.15f, 0, -1.5f}, -90);
    f.place("CarLift", carLift(), {hx - 2.4f, 0, hz - 1.6f}, 0);
    f.place("OilDrums", oilDrums(), {hx - 1.0f, 0, -hz + 1.0f}, 30);
    f.place("Workbench", workbench(), {-4.5f, 0, -hz + 0.6f}, 180);
    f.place("Poster", poster(true, kRed), {1.0f, kPosterHeight, hz - 0.12f}, 0);
    f.place("Poster", poster(false, kRed), {5.0f, kPosterHeight, hz - 0.12f}, 0);
    f.place("Poster", poster(false, kBlue), {0.0f, kPosterHeight, -hz + 0.12f}, 180);
    // Centred at 5.7 and 0.35 high, the beams end at 5.875, just under the ceiling's light panels.
    f.place("RoofBeams", roofBeams(half), {0, half.y - 0.3f, 0}, 0);
    f.placeGlowing("NeonBand", neonBand(half), kRed, {0, kNeonHeight, 0});
}
