/*
 * Builds the show room around kStandCentre: floor, walls, sign, ceiling, props, lights and
 * turntable, hung under one "ShowRoom" object. Each add function makes its meshes and materials,
 * and nearly all of them go through place(), which sets a world position and decides whether the
 * part may be batched. Parts of a turned or raised parent are then set again in that parent's
 * frame. The floor and the stand's disc are see-through, so what lies mirrored below y = 0 shows
 * in them. buildShowRoom() runs the steps and hands back pointers to the stand and the car's spawn
 * point.
 */
#include "scenes/prefabs/ShowRoom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/core/render/RenderSettings.h"
#include "engine/core/render/TextMesh.h"
#include "scenes/prefabs/ShowRoomProps.h"
#include "vehicle/Turn_Move.h"

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vec3;
namespace shapes = engine::shapes;

namespace {

// The room, centred on the stand.
constexpr float kRoomWidth = 24.0f;  // along X
constexpr float kRoomDepth = 20.0f;  // along Z
constexpr float kRoomHeight = 6.0f;
// Should divide the room's width and depth evenly, because addFloor() cuts the tile count down to
// a whole number: 24 / 1 gives 24 tiles, but a tile of 0.7 would give 34 and cover only 23.8 of
// the 24.
constexpr float kTile = 1.0f;
// Half a joint's width: each tile is drawn in by this much on every side, so neighbouring tiles
// lie 0.06 apart.
constexpr float kGrout = 0.03f;
constexpr float kStandRadius = 3.1f;
constexpr int kStandSegments = 48;
constexpr int kMarkers = 24;
constexpr std::int32_t kMarkerTurn = 18;  // degrees per second
constexpr float kStripSpacing = 4.0f;
// The floor lets this much of what it mirrors through.
constexpr float kFloorOpacity = 0.8f;

constexpr Color kFloorTile{0.3f, 0.3f, 0.33f, 1};
constexpr Color kFloorGrout{0.08f, 0.08f, 0.09f, 1};
constexpr Color kWallUpper{0.46f, 0.47f, 0.5f, 1};
constexpr Color kWallLower{0.11f, 0.11f, 0.12f, 1};
constexpr Color kSeam{0.06f, 0.06f, 0.07f, 1};
constexpr Color kCeiling{0.09f, 0.09f, 0.10f, 1};
constexpr Color kPanelGlow{0.95f, 0.96f, 1.0f, 1};
constexpr Color kStripGlow{0.55f, 0.75f, 1.0f, 1};
constexpr Color kRed{0.85f, 0.06f, 0.05f, 1};
constexpr Color kStandTopColour{0.20f, 0.20f, 0.22f, 1};
constexpr Color kChrome{0.62f, 0.64f, 0.68f, 1};
constexpr Color kTyre{0.05f, 0.05f, 0.05f, 1};
constexpr Color kAmbient{0.42f, 0.43f, 0.47f, 1};

// Takes x and z from the stand's centre and y from the floor and gives a world position, so the
// whole room follows when kStandCentre moves.
Vec3 roomPoint(float x, float y, float z) {
    return kStandCentre + Vec3{x, y, z};
}

// Sets `at` as a world position. Callers whose parent is itself moved or turned pass {} and then
// set the local position on the renderer returned.
engine::MeshRenderer& place(engine::Scene& scene, GameObject& parent, const std::string& name,
                            Mesh mesh, engine::MaterialPtr material, Vec3 at) {
    GameObject& o = scene.createObject(name, &parent);
    o.transform().setPosition(at);
    // Batched scenery draws before the reflections under it: see-through parts stay apart.
    bool opaque = material->color.a >= 1.0f;
    // Opacity has to be read before this call, which moves the material away.
    auto& r = o.addComponent<engine::MeshRenderer>(engine::makeMesh(std::move(mesh)),
                                                   std::move(material));
    r.isStatic = opaque;
    r.castShadows = false;
    return r;
}

engine::MaterialPtr lit(const std::string& name, Color colour) {
    return engine::makeMaterial(name, colour);
}

engine::MaterialPtr glowing(const std::string& name, Color colour) {
    return engine::makeMaterial(name, colour, engine::Color::black(), false);
}

Color scaled(Color c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

// An alpha below 1 also makes place() leave the part out of the static scenery, so it still blends
// over the reflections.
Color seeThrough(Color c) {
    c.a = kFloorOpacity;
    return c;
}

// Needs xa < xb and za < zb: swapping one pair reverses the winding, and the triangles would face
// down while their normals still point up.
void addQuad(Mesh& m, float xa, float za, float xb, float zb, float y) {
    auto first = static_cast<std::uint32_t>(m.positions.size());
    for (Vec3 p : {Vec3{xa, y, za}, Vec3{xa, y, zb}, Vec3{xb, y, zb}, Vec3{xb, y, za}})
        m.addVertex(p, Vec3::up());
    m.addTriangle(first, first + 1, first + 2);
    m.addTriangle(first, first + 2, first + 3);
}

// Square tiles in two tones with dark joints between them. Each tile has its own corners, so
// the lights shade the floor tile by tile. The floor lets the reflections under it show through.
void addFloor(engine::Scene& scene, GameObject& room) {
    const int nx = static_cast<int>(kRoomWidth / kTile), nz = static_cast<int>(kRoomDepth / kTile);
    const float x0 = -kRoomWidth * 0.5f, z0 = -kRoomDepth * 0.5f;
    Mesh tiles[2], joints;
    for (int i = 0; i < nx; ++i)
        for (int k = 0; k < nz; ++k) {
            float x = x0 + i * kTile, z = z0 + k * kTile;
            // Tiles go alternately into two meshes, one for each tone, like a chessboard. Tile (0,
            // 0) spans -11.97 to -11.03 in x, leaving 0.03 for the joint at either end.
            addQuad(tiles[(i + k) % 2], x + kGrout, z + kGrout, x + kTile - kGrout,
                    z + kTile - kGrout, 0.0f);
        }
    // The joints number one more than the tiles, 25 for 24 columns, so both outer edges get one.
    // The grid is centred, hence -z0 and -x0 for the far edges.
    for (int i = 0; i <= nx; ++i) {
        float x = x0 + i * kTile;
        addQuad(joints, x - kGrout, z0, x + kGrout, -z0, 0.0f);
    }
    for (int k = 0; k <= nz; ++k) {
        float z = z0 + k * kTile;
        addQuad(joints, x0, z - kGrout, -x0, z + kGrout, 0.0f);
    }
    place(scene, room, "FloorJoints", std::move(joints),
          lit("FloorJoints", seeThrough(kFloorGrout)), kStandCentre);
    place(scene, room, "FloorTiles", std::move(tiles[0]), lit("FloorTiles", seeThrough(kFloorTile)),
          kStandCentre);
    place(scene, room, "FloorTilesDark", std::move(tiles[1]),
          lit("FloorTilesDark", seeThrough(scaled(kFloorTile, 0.9f))), kStandCentre);
}

// One wall: a dark skirting band, panels with seams, light strips between the panels.
void addWall(engine::Scene& scene, GameObject& room, const std::string& name, Vec3 centre,
             float yaw, float length) {
    GameObject& wall = scene.createObject(name, &room);
    wall.transform().setPosition(centre);
    wall.transform().setEulerAngles({0, yaw, 0});
    // Sizes and offsets are in the wall's own frame. place() is given no position, and the local
    // position and rotation set afterwards line the part up with the wall whatever its yaw.
    auto part = [&](const std::string& partName, Vec3 size, Vec3 at, engine::MaterialPtr m) {
        auto& r = place(scene, wall, partName, shapes::box(size), std::move(m), {});
        r.transform().setLocalPosition(at);
        r.transform().setLocalRotation(engine::Quat::identity());
    };
    const float lower = 1.2f;
    part("Upper", {length, kRoomHeight - lower, 0.2f}, {0, lower + (kRoomHeight - lower) * 0.5f, 0},
         lit("WallUpper", kWallUpper));
    // The parts end at different depths so that no two front faces share a plane: the upper panel
    // at z = -0.1, the strips at -0.15, this band at -0.2, the rail and the seams at -0.23.
    part("Lower", {length, lower, 0.3f}, {0, lower * 0.5f, -0.05f}, lit("WallLower", kWallLower));
    part("Rail", {length, 0.06f, 0.34f}, {0, lower, -0.06f}, lit("Rail", kChrome));
    auto strip = glowing("Strip", kStripGlow);
    auto seam = lit("Seam", kSeam);
    // The 0.5 margin keeps a strip out of the corner. A wall of length 24 gets strips at -8, -4,
    // 0, 4 and 8, since 12 is not below 11.5; one of length 20 gets -6, -2, 2 and 6.
    for (float x = -length * 0.5f + kStripSpacing; x < length * 0.5f - 0.5f; x += kStripSpacing) {
        part("Strip", {0.08f, kRoomHeight - lower - 0.6f, 0.24f},
             {x, lower + (kRoomHeight - lower) * 0.5f, -0.03f}, strip);
        part("Seam", {0.04f, lower - 0.1f, 0.32f}, {x, lower * 0.5f, -0.07f}, seam);
    }
}

void addWalls(engine::Scene& scene, GameObject& room) {
    const float hx = kRoomWidth * 0.5f, hz = kRoomDepth * 0.5f;
    // Each wall faces the stand (its local -Z towards the room).
    addWall(scene, room, "WallEast", roomPoint(hx, 0, 0), 90, kRoomDepth);
    addWall(scene, room, "WallWest", roomPoint(-hx, 0, 0), -90, kRoomDepth);
    addWall(scene, room, "WallNorth", roomPoint(0, 0, hz), 0, kRoomWidth);
    addWall(scene, room, "WallSouth", roomPoint(0, 0, -hz), 180, kRoomWidth);
}

// The studio's name in red over the wall the close-up looks at, with a glowing bar under it.
void addSign(engine::Scene& scene, GameObject& room) {
    GameObject& sign = scene.createObject("Sign", &room);
    // The east wall's upper panel has its face at x = 11.9 from the stand, so at 11.85 the letters
    // hang 0.05 in front of it.
    sign.transform().setPosition(roomPoint(kRoomWidth * 0.5f - 0.15f, 3.9f, 1.2f));
    sign.transform().setEulerAngles({0, 90, 0});
    auto& text = sign.addComponent<engine::TextMesh>("REDLINE GARAGE");
    text.color = kRed;
    text.characterSize = 0.9f;
    auto& bar = place(scene, sign, "SignBar", shapes::box({7.5f, 0.08f, 0.06f}),
                      glowing("SignBar", kRed), {});
    bar.transform().setLocalPosition({0, -0.7f, 0});
    bar.transform().setLocalRotation(engine::Quat::identity());
}

// Light panels in two rings over the stand; their glow is mirrored in the floor too.
void addCeiling(engine::Scene& scene, GameObject& room) {
    // The slab is 0.2 thick and centred at 6.1, which puts its underside exactly at the room's
    // height.
    place(scene, room, "Ceiling", shapes::box({kRoomWidth, 0.2f, kRoomDepth}),
          lit("Ceiling", kCeiling), roomPoint(0, kRoomHeight + 0.1f, 0));
    auto panel = glowing("LightPanel", kPanelGlow);
    // The image of each panel is real geometry as far below the floor as the panel is above it, at
    // -5.95 for 5.95, dimmed to 0.22 because the floor covers it only in part.
    auto mirrored = glowing("LightPanelMirror", scaled(kPanelGlow, 0.22f));
    for (int i = 0; i < 8; ++i) {
        float a = 6.2831853f * i / 8.0f;
        float x = 4.2f * std::cos(a), z = 4.2f * std::sin(a);
        Mesh m = shapes::box({1.6f, 0.05f, 0.5f});
        auto& r = place(scene, room, "LightPanel", m, panel, roomPoint(x, kRoomHeight - 0.05f, z));
        // Lays the panel's long side along the ring: at a = 0 the panel is on the +X side and its
        // yaw of 90 turns the 1.6 length along Z.
        r.transform().setEulerAngles({0, -a * 57.29578f + 90.0f, 0});
        auto& image = place(scene, room, "LightPanelMirror", shapes::box({1.6f, 0.02f, 0.5f}),
                            mirrored, roomPoint(x, -kRoomHeight + 0.05f, z));
        image.transform().setEulerAngles({0, -a * 57.29578f + 90.0f, 0});
    }
}

// The turntable: a low dark disc with a red light ring and a ring of white markers turning
// slowly around its edge.
GameObject& addStand(engine::Scene& scene, GameObject& room) {
    GameObject& stand = scene.createObject("Stand", &room);
    stand.transform().setPosition(kStandCentre);
    // Polished like the floor: the car's reflection shows in its top.
    auto& disc =
        place(scene, stand, "Disc", shapes::cylinder(kStandRadius, kStandTop, kStandSegments),
              lit("StandTop", seeThrough(kStandTopColour)), {});
    // Raised by half its height, so that the disc stands on the floor and its top is at kStandTop,
    // where the car is put.
    disc.transform().setLocalPosition({0, kStandTop * 0.5f, 0});
    Mesh ring = shapes::ring(kStandRadius, 0.035f, kStandSegments, 4);
    auto& glow = place(scene, stand, "LightRing", ring, glowing("LightRing", kRed), {});
    glow.transform().setLocalPosition({0, kStandTop * 0.6f, 0});
    // A quarter turn about X lays the ring flat around the disc.
    glow.transform().setLocalRotation(engine::Quat::euler(90, 0, 0));

    GameObject& markers = scene.createObject("Markers", &stand);
    markers.transform().setLocalPosition({0, kStandTop, 0});
    auto& turn = markers.addComponent<Turn_Move>();
    turn.TurnY = kMarkerTurn;
    // The list keeps pointers to `dot`, which therefore has to live until merge() has run.
    std::vector<std::pair<const Mesh*, engine::Placement>> pieces;
    Mesh dot = shapes::box({0.16f, 0.012f, 0.05f});
    for (int i = 0; i < kMarkers; ++i) {
        float a = 360.0f * i / kMarkers;
        engine::Quat q = engine::Quat::euler(0, a, 0);
        // The same rotation turns the offset and the marker, so each marker stays lengthwise along
        // the rim. Steps are 15 degrees: marker 6 is at 90 degrees, 2.85 out along X. Each sinks
        // 0.001 into the stand's top, leaving no gap.
        pieces.push_back({&dot, {q * Vec3{0, 0.005f, kStandRadius - 0.25f}, q}});
    }
    // Made here and not by place(), which would mark this opaque mesh static although it turns.
    auto& ringOfMarkers = markers.addComponent<engine::MeshRenderer>(
        engine::makeMesh(engine::merge(pieces)), glowing("Marker", kPanelGlow));
    ringOfMarkers.castShadows = false;
    return stand;
}

void addLights(engine::Scene& scene, GameObject& room) {
    GameObject& key = scene.createObject("CeilingLight", &room);
    key.transform().setEulerAngles({68, 35, 0});
    auto& sun = key.addComponent<engine::Light>(engine::LightType::Directional);
    sun.color = {1.0f, 0.97f, 0.92f, 1};
    sun.intensity = 0.75f;
    // These settings belong to the scene's world, so the sun and the ambient colour apply beyond
    // this room.
    engine::RenderSettings& settings = engine::renderSettings(scene.world());
    settings.setSun(&sun);
    settings.ambientColor = kAmbient;

    GameObject& spot = scene.createObject("StandSpot", &room);
    spot.transform().setPosition(roomPoint(0, kRoomHeight - 0.3f, 0));
    spot.transform().setEulerAngles({90, 0, 0});
    auto& beam = spot.addComponent<engine::Light>(engine::LightType::Spot);
    beam.intensity = 1.1f;
    beam.range = 14.0f;
    beam.spotAngle = 75.0f;
    struct Fill {
        Vec3 at;
        Color colour;
    };
    // A cool light and a warm one in opposite corners, each halfway from the stand to the walls.
    for (Fill f : {Fill{{-6, 3.5f, -5}, {0.55f, 0.7f, 1.0f, 1}},
                   Fill{{6, 3.5f, 5}, {1.0f, 0.8f, 0.6f, 1}}}) {
        GameObject& o = scene.createObject("FillLight", &room);
        o.transform().setPosition(roomPoint(f.at.x, f.at.y, f.at.z));
        auto& light = o.addComponent<engine::Light>(engine::LightType::Point);
        light.color = f.colour;
        light.intensity = 0.7f;
        light.range = 14.0f;
    }
}

}  // namespace

ShowRoom buildShowRoom(engine::Scene& scene) {
    GameObject& room = scene.createObject("ShowRoom");
    addFloor(scene, room);
    addWalls(scene, room);
    addSign(scene, room);
    addCeiling(scene, room);
    // Only the width and depth are halved; the height is passed whole, as furnishShowRoom()
    // expects.
    furnishShowRoom(scene, room, kStandCentre, {kRoomWidth * 0.5f, kRoomHeight, kRoomDepth * 0.5f});
    addLights(scene, room);
    ShowRoom built;
    built.stand = &addStand(scene, room);
    // A child of the room and not of the turning markers, so the spawn point keeps its heading.
    GameObject& spawn = scene.createObject("CarSpawn", &room);
    spawn.transform().setPosition(kStandCentre + Vec3{0, kStandTop, 0});
    spawn.transform().setEulerAngles({0, 215, 0});
    built.spawn = &spawn;
    return built;
}
