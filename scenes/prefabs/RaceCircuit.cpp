/*
 * Builds a closed race track from one list of waypoints, which become a WaypointCircuit. The
 * racing line it yields is the shared measure: asphalt, markings, walls and checkpoints are placed
 * by distance along it and metres to its right, and the opponents' drivers get the same circuit.
 * The circuit must therefore come first, with waypoints and half width set before its line is
 * read. The track's looks are gathered in three meshes, while wall colliders and checkpoint
 * triggers are objects of their own.
 */
#include "scenes/prefabs/RaceCircuit.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/physics/BoxCollider.h"
#include "missions/RaceCheckPoint.h"
#include "missions/RaceController.h"
#include "scenes/prefabs/CarBuilder.h"
#include "scenes/prefabs/CarModels.h"
#include "scenes/prefabs/MeshBuilder.h"
#include "scenes/tuning/CircuitLayout.h"
#include "state/Catalogue.h"
#include "state/Keys.h"
#include "vehicle/CircuitDriver.h"
#include "vehicle/WaypointCircuit.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
namespace layout = circuitlayout;

constexpr Color kAsphalt{0.19f, 0.19f, 0.21f, 1};
constexpr Color kKerbRed{0.82f, 0.1f, 0.08f, 1};
constexpr Color kWhite{0.93f, 0.93f, 0.9f, 1};
constexpr Color kChequerDark{0.05f, 0.05f, 0.05f, 1};
constexpr Color kTyreWall{0.12f, 0.12f, 0.13f, 1};
// Drawn just over the ground, the markings just over the asphalt.
constexpr float kAsphaltHeight = 0.02f;
constexpr float kMarkingHeight = 0.03f;
// Bends tighter than this radius get kerbs; blocks alternate red and white.
constexpr float kKerbCurvature = 1.0f / 160.0f;
constexpr float kKerbLength = 3.0f;
constexpr float kKerbInside = 0.4f;  // of the kerb on the asphalt, the rest on the grass
constexpr float kKerbWidth = 1.2f;
constexpr float kEdgeLineWidth = 0.3f;
constexpr float kEdgeLineInset = 0.5f;
constexpr float kChequer = 1.0f;  // squares of the start line
constexpr int kChequerRows = 2;
// Barriers: tyre walls in segments along both sides, thick enough that no car goes through.
constexpr float kBarrierHeight = 1.1f;
constexpr float kBarrierThickness = 1.2f;
constexpr float kBarrierSegment = 6.0f;
constexpr float kBarrierOverlap = 0.6f;
constexpr float kCheckpointHeight = 4.0f;
constexpr float kCheckpointDepth = 2.0f;
// The grid's length sets the number of opponents, while the paint table below lists three colours:
// a longer grid needs more of them, and a shorter one does not compile.
constexpr int kOpponents = static_cast<int>(layout::kGrid.size());
constexpr Color kOpponentPaint[kOpponents] = {
    {0.85f, 0.12f, 0.1f, 1}, {0.95f, 0.75f, 0.1f, 1}, {0.15f, 0.6f, 0.25f, 1}};

// A strip across the track from left to right metres right of the centre, from s to s + length.
void addStrip(MeshBuilder& mesh, const RacingLine& line, float s, float length, float left,
              float right, float height, Color colour) {
    // Both ends use the track's own direction at their distance, so strips that follow one another
    // share an edge in bends. Left must be the smaller number, or the corners run round the other
    // way and the quad faces the other side.
    auto at = [&](float along, float across) {
        return line.centreAt(along) + line.rightAt(along) * across + Vec3{0, height, 0};
    };
    mesh.quad(at(s, left), at(s + length, left), at(s + length, right), at(s, right), colour);
}

void show(GameObject& object, MeshBuilder& mesh) {
    auto& r = object.addComponent<engine::MeshRenderer>(
        mesh.finish(), engine::makeMaterial(object.name(), Color::white()));
    r.isStatic = true;
    r.castShadows = false;
}

WaypointCircuit& addCircuit(engine::Scene& scene) {
    auto& circuit = scene.createObject("Circuit").addComponent<WaypointCircuit>();
    circuit.waypoints.assign(layout::kWaypoints.begin(), layout::kWaypoints.end());
    circuit.halfWidth = layout::kHalfWidth;
    return circuit;
}

float startLine(const RacingLine& line) {
    // The line lies kLineAhead metres north of the player's starting place. Paint and checkpoints
    // both ask here, which keeps the last trigger on the chequers.
    return line.nearest(layout::kStart + Vec3{0, 0, layout::kLineAhead}, 0.0f, -1.0f);
}

void addAsphalt(engine::Scene& scene, const RacingLine& line) {
    MeshBuilder mesh;
    const float step = line.length() / static_cast<float>(line.sampleCount());
    for (int i = 0; i < line.sampleCount(); ++i)
        addStrip(mesh, line, static_cast<float>(i) * step, step, -line.halfWidth(),
                 line.halfWidth(), kAsphaltHeight, kAsphalt);
    show(scene.createObject("Asphalt"), mesh);
}

// Kerbs on both edges of every bend, a white line along both edges of the straights.
void addKerbsAndLines(MeshBuilder& mesh, const RacingLine& line) {
    const float w = line.halfWidth();
    const int blocks = static_cast<int>(line.length() / kKerbLength);
    for (int k = 0; k < blocks; ++k) {
        const float s = static_cast<float>(k) * kKerbLength;
        for (float side : {-1.0f, 1.0f}) {
            if (line.curvatureAt(s) > kKerbCurvature) {
                // With a half width of 6, the right kerb runs from 5.6 to 6.8 and the left from
                // -5.6 to -6.8; min and max then put the smaller first, as addStrip needs.
                const float inner = side * (w - kKerbInside), outer = inner + side * kKerbWidth;
                addStrip(mesh, line, s, kKerbLength, std::min(inner, outer), std::max(inner, outer),
                         kMarkingHeight, k % 2 == 0 ? kKerbRed : kWhite);
            } else {
                const float inner = side * (w - kEdgeLineInset);
                const float outer = inner + side * kEdgeLineWidth;
                addStrip(mesh, line, s, kKerbLength, std::min(inner, outer), std::max(inner, outer),
                         kMarkingHeight, kWhite);
            }
        }
    }
}

void addStartLine(MeshBuilder& mesh, const RacingLine& line) {
    const float s = startLine(line);
    const int across = static_cast<int>(2.0f * line.halfWidth() / kChequer);
    for (int row = 0; row < kChequerRows; ++row) {
        for (int c = 0; c < across; ++c) {
            const float left = -line.halfWidth() + static_cast<float>(c) * kChequer;
            addStrip(mesh, line, s + static_cast<float>(row) * kChequer, kChequer, left,
                     left + kChequer, kMarkingHeight, (row + c) % 2 == 0 ? kWhite : kChequerDark);
        }
    }
}

// One segment of tyre wall: a collider on its own object, its look added to the walls' mesh.
void addBarrier(engine::Scene& scene, GameObject& parent, Vec3 from, Vec3 to, int index,
                MeshBuilder& look) {
    const Vec3 along = to - from;
    // Half the overlap sticks out at each end, which closes the wedge between two segments that
    // meet at an angle. From z = 0 to z = 6 the box is 6.6 long and reaches from -0.3 to 6.3.
    const float length = along.magnitude() + kBarrierOverlap;
    const Vec3 size{kBarrierThickness, kBarrierHeight, length};
    const engine::Quat heading = engine::Quat::lookRotation(along);
    const Vec3 centre = (from + to) * 0.5f + Vec3{0, kBarrierHeight / 2.0f, 0};
    GameObject& wall = scene.createObject("Barrier" + std::to_string(index), &parent);
    wall.transform().setPosition(centre);
    wall.transform().setRotation(heading);
    wall.addComponent<engine::BoxCollider>().size = size;
    // The look gets the collider's size and place in world terms, so the object that shows the
    // mesh has to stay at the origin.
    look.add(engine::shapes::box(size), {centre, heading}, index % 2 == 0 ? kTyreWall : kKerbRed);
}

// The way in from the city: a gap in the barrier on the city's side of the back straight.
bool inCityGap(const RacingLine& line, float s, float side) {
    static constexpr float kLeft = -1.0f;
    if (side != kLeft) return false;
    const float gap = line.nearest(layout::kCityGap, 0.0f, -1.0f);
    // The shorter way round the lap between s and the gap, so a gap near the lap's seam works too.
    // On a lap of 1000 with the gap at 990 and s at 10, -980 + 500 wraps to 520, and 520 - 500 is
    // 20.
    const float d = std::abs(line.wrap(s - gap + line.length() / 2.0f) - line.length() / 2.0f);
    return d < layout::kCityGapWidth / 2.0f;
}

void addBarriers(engine::Scene& scene, const RacingLine& line) {
    GameObject& barriers = scene.createObject("Barriers");
    MeshBuilder look;
    // To the middle of the wall, so its inner face stands just where the run-off ends.
    const float offset = line.halfWidth() + layout::kRunOff + kBarrierThickness / 2.0f;
    const int segments = static_cast<int>(line.length() / kBarrierSegment);
    // Stretched so that whole segments fill the lap: 1000 m gives 166 segments of about 6.02 m,
    // and the last one ends where the first starts.
    const float step = line.length() / static_cast<float>(segments);
    int index = 0;
    for (float side : {-1.0f, 1.0f}) {
        auto at = [&](int k) {
            const float s = static_cast<float>(k) * step;
            return line.centreAt(s) + line.rightAt(s) * (side * offset);
        };
        for (int k = 0; k < segments; ++k) {
            // Tested at the segment's middle, so the opening is made of whole segments. A skipped
            // one takes no index, which keeps the names and the alternating colours unbroken.
            if (inCityGap(line, (static_cast<float>(k) + 0.5f) * step, side)) continue;
            addBarrier(scene, barriers, at(k), at(k + 1), index++, look);
        }
    }
    show(scene.createObject("TyreWalls"), look);
}

std::vector<RaceCheckPoint*> addCheckpoints(engine::Scene& scene, const RacingLine& line) {
    std::vector<RaceCheckPoint*> checkpoints;
    const float first = startLine(line);
    // From wall to wall, so that a car on the grass still passes through the trigger.
    const float width = 2.0f * (line.halfWidth() + layout::kRunOff);
    for (int n = 1; n <= layout::kCheckpoints; ++n) {
        // Counting from 1 puts the last trigger a full lap past the start line, which wraps back
        // onto it. With 6 triggers, a lap of 1200 and the line at 100, they stand at 300, 500,
        // 700, 900, 1100 and 100.
        const float s = line.wrap(first + line.length() * static_cast<float>(n) /
                                              static_cast<float>(layout::kCheckpoints));
        GameObject& o = scene.createObject("CheckPoint" + std::to_string(n));
        o.transform().setPosition(line.centreAt(s) + Vec3{0, kCheckpointHeight / 2.0f, 0});
        o.transform().setRotation(engine::Quat::lookRotation(line.directionAt(s)));
        auto& trigger = o.addComponent<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {width, kCheckpointHeight, kCheckpointDepth};
        auto& checkpoint = o.addComponent<RaceCheckPoint>();
        checkpoint.checkpointNumber = n;
        checkpoint.totalCheckPoins = layout::kCheckpoints;
        checkpoints.push_back(&checkpoint);
    }
    return checkpoints;
}

// The stage's opponent, then the next cars of the catalogue.
int opponentCar(engine::Scene& scene, int place) {
    int stageOpponent = scene.world().keys().getInt(keys::OpCar);
    // A stored number outside the catalogue falls back to car 0, so the sum below stays a valid
    // index. With 8 cars and opponent 7, the grid gets 7, 0 and 1.
    if (stageOpponent < 0 || stageOpponent >= kCarCount) stageOpponent = 0;
    return (stageOpponent + place) % kCarCount;
}

void addOpponents(engine::Scene& scene, WaypointCircuit& circuit, RaceCircuit& built) {
    built.carAiSet = &scene.createObject("CarAiSet");
    for (int i = 0; i < kOpponents; ++i) {
        CarSpawn spawn;
        spawn.car = opponentCar(scene, i);
        spawn.ai = true;
        spawn.position = layout::kStart + layout::kGrid[i];
        GameObject& car = buildCar(scene, spawn);
        car.setName("Opponent" + std::to_string(i));
        car.setParent(built.carAiSet);
        CarModel model = buildCarModel(car, spawn.car);
        // Painted after the model is built, as the panels come from it; the grid place, not the
        // car, picks the colour.
        for (engine::MeshRenderer* panel : model.paint) panel->setColor(kOpponentPaint[i]);
        car.addComponent<CircuitDriver>().circuit = &circuit;
        built.opponents.push_back(&car);
    }
}

}  // namespace

RaceCircuit buildRaceCircuit(engine::Scene& scene) {
    RaceCircuit built;
    built.circuit = &addCircuit(scene);
    const RacingLine& line = built.circuit->line();
    addAsphalt(scene, line);
    // Kerbs, edge lines and start line share one mesh, so show comes only after both calls have
    // added to it.
    MeshBuilder markings;
    addKerbsAndLines(markings, line);
    addStartLine(markings, line);
    show(scene.createObject("Markings"), markings);
    addBarriers(scene, line);
    built.checkpoints = addCheckpoints(scene, line);
    addOpponents(scene, *built.circuit, built);
    built.controller = &scene.createObject("RaceController").addComponent<RaceController>();
    return built;
}
