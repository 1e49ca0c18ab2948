/*
 * Builds the drag race: a walled strip running along +z from the start line at z = 0 to the
 * finish, with gantries, a light tree, a starter's flag and an opponent. The shared driving level
 * is built before the race, because the line sensors and the result statistics are wired to its
 * menus. addRace creates the remaining pieces and hands pointers to them to DragRace, StartSensor
 * and DragraceStats, so those objects must stay in the scene as long as the components use them.
 */
#include "scenes/levels/DragStripScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/core/render/TextMesh.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "missions/DragRace.h"
#include "missions/DragraceStats.h"
#include "missions/StartSensor.h"
#include "scenes/content/GameSounds.h"
#include "scenes/prefabs/CarBuilder.h"
#include "scenes/prefabs/CarModels.h"
#include "scenes/prefabs/DrivingLevel.h"
#include "scenes/prefabs/MeshBuilder.h"
#include "scenes/prefabs/PoseClip.h"
#include "scenes/tuning/DragStripLayout.h"
#include "state/Catalogue.h"
#include "state/Keys.h"
#include "vehicle/DragStart.h"

using engine::Color;
using engine::GameObject;
using engine::Vec3;
namespace layout = dragstrip;

namespace {

constexpr Color kGrass{0.33f, 0.45f, 0.25f, 1};
constexpr Color kAsphalt{0.17f, 0.17f, 0.19f, 1};
constexpr Color kPaint{0.93f, 0.93f, 0.9f, 1};
constexpr Color kChequerDark{0.05f, 0.05f, 0.05f, 1};
constexpr Color kConcrete{0.72f, 0.7f, 0.66f, 1};
constexpr Color kSteel{0.25f, 0.27f, 0.3f, 1};
constexpr Color kBoard{0.08f, 0.08f, 0.1f, 1};
constexpr Color kOpponentPaint{0.85f, 0.12f, 0.1f, 1};
// The lights of the gantry, index 0 to 2: green at GO, amber, red (first, and on a DQ).
constexpr Color kLightColours[] = {
    {0.1f, 1.0f, 0.2f, 1}, {1.0f, 0.7f, 0.05f, 1}, {1.0f, 0.08f, 0.05f, 1}};
// Must equal the number of entries in kLightColours, which addLights indexes with it.
constexpr int kLights = 3;
constexpr float kFieldSize = 3000.0f;
// The ground lies at 0; the small steps keep asphalt and paint from flickering through the surface
// below.
constexpr float kAsphaltHeight = 0.02f, kPaintHeight = 0.03f;
constexpr float kLineWidth = 0.25f, kDash = 3.0f;
constexpr float kChequer = 1.0f;
constexpr float kWallHeight = 1.2f, kWallThickness = 1.0f, kEndWallThickness = 3.0f;
// The gantries stand over the strip past their lines, a board on top with the countdown (or
// FINISH) on it.
constexpr float kGantryAhead = 30.0f;
constexpr float kBeamHeight = 5.5f, kBeamDepth = 0.8f, kBeamThickness = 0.8f;
constexpr float kPillar = 0.8f;
constexpr float kBoardWidth = 6.0f, kBoardHeight = 2.2f;
constexpr float kTextSize = 1.6f;
constexpr float kLightRadius = 0.22f, kLightSpacing = 0.55f;
constexpr float kTreeAhead = 8.0f, kTreeWidth = 0.5f, kTreeLowest = 1.0f;
// The starter's flag on its pole beside the start line: raised, then dropped at GO.
constexpr float kFlagPoleHeight = 3.0f;
constexpr float kFlagDropSeconds = 0.35f;
// Rows in each column, the heading included: four remain below it for the lines addResult hands
// out.
constexpr int kResultLines = 5;

// From the centre line to a wall's inner face: one lane and the gap beside it.
float halfStrip() {
    return layout::kLaneWidth + layout::kWallGap;
}

// Returns the renderer so that callers can mark it static; the flag and the lights are left
// unmarked.
engine::MeshRenderer& show(GameObject& o, engine::MeshPtr mesh, engine::MaterialPtr material) {
    auto& r = o.addComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    r.castShadows = false;
    return r;
}

// A box the cars collide with, as it looks.
GameObject& solidBox(engine::Scene& scene, const std::string& name, Vec3 centre, Vec3 size,
                     Color colour, GameObject* parent = nullptr) {
    // The object's origin is the centre of the box, so children are placed relative to the middle,
    // not the foot. The look is static, so the box should not be moved afterwards.
    GameObject& o = scene.createObject(name, parent);
    o.transform().setPosition(centre);
    o.addComponent<engine::BoxCollider>().size = size;
    show(o, engine::makeMesh(engine::shapes::box(size)), engine::makeMaterial(name, colour))
        .isStatic = true;
    return o;
}

void addGround(engine::Scene& scene) {
    GameObject& ground = scene.createObject("Ground");
    // The cars drive on this plane; the strip drawn above it has no collider.
    ground.addComponent<engine::PlaneCollider>();
    show(ground, engine::makeMesh(engine::shapes::plane(kFieldSize, kFieldSize)),
         engine::makeMaterial("Grass", kGrass))
        .isStatic = true;
}

// Lays two rows of squares, from one square before z to one after it. A width that is not a whole
// number of squares lets the last one stick out.
void addChequer(MeshBuilder& mesh, float z, float halfWidth) {
    for (int row = 0; row < 2; ++row) {
        // The small margin keeps rounding in the repeated addition from starting an extra column
        // at the far edge.
        for (float x = -halfWidth; x < halfWidth - 1e-3f; x += kChequer) {
            const int column = static_cast<int>((x + halfWidth) / kChequer);
            // With z = 10, row 0 covers 9 to 10 and row 1 covers 10 to 11.
            const float z0 = z - kChequer + static_cast<float>(row) * kChequer;
            mesh.floor(x, z0, x + kChequer, z0 + kChequer, kPaintHeight,
                       (row + column) % 2 == 0 ? kPaint : kChequerDark);
        }
    }
}

// The asphalt, the edge lines, the dashed line between the lanes, the white start line and
// the chequered finish line.
void addStrip(engine::Scene& scene) {
    MeshBuilder mesh;
    const float back = -layout::kBehindStart, end = layout::kFinishZ + layout::kRunOff;
    const float half = halfStrip(), lanes = layout::kLaneWidth;
    mesh.floor(-half, back, half, end, kAsphaltHeight, kAsphalt);
    for (float side : {-1.0f, 1.0f})
        mesh.floor(side * lanes, back, side * (lanes - kLineWidth), end, kPaintHeight, kPaint);
    // Each step is a dash and an equal gap: 3 units painted, 3 left bare.
    for (float z = back; z < end; z += 2.0f * kDash)
        mesh.floor(-kLineWidth / 2, z, kLineWidth / 2, z + kDash, kPaintHeight, kPaint);
    // The line starts at z = 0, exactly where the start sensor begins.
    mesh.floor(-lanes, 0.0f, lanes, 2.0f * kLineWidth, kPaintHeight, kPaint);
    // Shifted by one square so that the two rows begin at kFinishZ rather than straddle it.
    addChequer(mesh, layout::kFinishZ + kChequer, lanes);
    show(scene.createObject("Strip"), mesh.finish(), engine::makeMaterial("Strip", Color::white()))
        .isStatic = true;
}

void addWalls(engine::Scene& scene) {
    const float back = -layout::kBehindStart, end = layout::kFinishZ + layout::kRunOff;
    const float length = end - back, middle = (back + end) / 2.0f;
    // Half a thickness further out puts the inner face at halfStrip().
    const float x = halfStrip() + kWallThickness / 2.0f;
    const float y = kWallHeight / 2.0f;
    for (float side : {-1.0f, 1.0f})
        solidBox(scene, side < 0 ? "WallLeft" : "WallRight", {side * x, y, middle},
                 {kWallThickness, kWallHeight, length}, kConcrete);
    // Reaches the outer faces of the side walls, so the corners are closed.
    const float across = 2.0f * (x + kWallThickness / 2.0f);
    // Twice as high as the other walls; its centre at kWallHeight therefore still puts its foot on
    // the ground.
    solidBox(scene, "WallEnd", {0, kWallHeight, end + kEndWallThickness / 2.0f},
             {across, 2.0f * kWallHeight, kEndWallThickness}, kConcrete);
    solidBox(scene, "WallBack", {0, y, back - kWallThickness / 2.0f},
             {across, kWallHeight, kWallThickness}, kConcrete);
}

// Two pillars outside the walls, a beam over the strip, a dark board on top with a 3D label
// facing the cars that come up to it.
engine::TextMesh& addGantry(engine::Scene& scene, const std::string& name, float z,
                            const std::string& text) {
    // The pillar's inner face touches the wall's outer face, leaving the strip clear.
    const float x = halfStrip() + kWallThickness + kPillar / 2.0f;
    // The pillars reach the top of the beam, at 6.3, and the beam passes through their heads with
    // its underside at 5.5.
    const float top = kBeamHeight + kBeamThickness;
    for (float side : {-1.0f, 1.0f})
        solidBox(scene, name + (side < 0 ? "PillarLeft" : "PillarRight"), {side * x, top / 2, z},
                 {kPillar, top, kPillar}, kSteel);
    solidBox(scene, name + "Beam", {0, kBeamHeight + kBeamThickness / 2, z},
             {2.0f * x + kPillar, kBeamThickness, kBeamDepth}, kSteel);
    GameObject& board = solidBox(scene, name + "Board", {0, top + kBoardHeight / 2, z},
                                 {kBoardWidth, kBoardHeight, kBeamDepth / 2}, kBoard);
    GameObject& label = scene.createObject(name + "Text", &board);
    // The board is half a beam deep, so its face is a quarter beam depth from its centre; the
    // extra 0.02 keeps the text in front of it. The cars approach from -z.
    label.transform().setLocalPosition({0, 0, -kBeamDepth / 4 - 0.02f});
    auto& label3d = label.addComponent<engine::TextMesh>(text);
    label3d.characterSize = kTextSize;
    label3d.color = Color::white();
    return label3d;
}

// The light tree between the lanes past the start line: three dark lenses one over the other
// facing the cars, each with a glowing one over it that the countdown shows.
std::vector<GameObject*> addLights(engine::Scene& scene) {
    const float top = kTreeLowest + kLights * kLightSpacing;
    GameObject& tree = solidBox(scene, "LightTree", {0, top / 2, kTreeAhead},
                                {kTreeWidth, top, kTreeWidth}, kSteel);
    std::vector<GameObject*> lights;
    const auto lens = engine::makeMesh(engine::shapes::sphere(kLightRadius, 12, 6));
    // A tenth larger than the lens, so a lit light covers the dark one completely.
    const auto glow = engine::makeMesh(engine::shapes::sphere(kLightRadius * 1.1f, 12, 6));
    const auto unlit = engine::makeMaterial("LightOff", kBoard);
    for (int i = 0; i < kLights; ++i) {
        const std::string name = "Light" + std::to_string(i);
        GameObject& housing = scene.createObject(name + "Lens", &tree);
        // Index 2 at the top, lit first; index 0 at the bottom, lit at GO.
        const float height = kTreeLowest + (static_cast<float>(i) + 0.5f) * kLightSpacing;
        // The tree's origin is at half its height of 2.65, hence the subtraction: light 0 at
        // height 1.275 becomes -0.05 and light 2 at 2.375 becomes 1.05. The -z side faces the
        // cars.
        housing.transform().setLocalPosition({0, height - top / 2, -kTreeWidth / 2});
        show(housing, lens, unlit);
        GameObject& light = scene.createObject(name, &housing);
        // Each light has its own material for its own colour, while the lenses share one.
        show(light, glow, engine::makeMaterial(name, kLightColours[i], kLightColours[i], false));
        light.setActive(false);
        // The position in this list is the light's index, so the order must match kLightColours.
        lights.push_back(&light);
    }
    return lights;
}

// The starter's chequered flag beside the start line, held up until GO drops it.
engine::Animator& addStartFlag(engine::Scene& scene) {
    // One unit beyond the outer face of the left wall, out of the cars' way.
    const float x = -(halfStrip() + kWallThickness + 1.0f);
    GameObject& pole = solidBox(scene, "FlagPole", {x, kFlagPoleHeight / 2, 0.5f},
                                {0.12f, kFlagPoleHeight, 0.12f}, kSteel);
    GameObject& flag = scene.createObject("StartFlag", &pole);
    // Puts the flag's origin at the top of the pole, the point it swings about.
    flag.transform().setLocalPosition({0, kFlagPoleHeight / 2, 0});
    // Four by three squares of 0.3, starting 1.2 above the pivot and ending at 2.1, level with the
    // end of the stick.
    MeshBuilder cloth;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            cloth.quad({0.3f * i, 1.2f + 0.3f * j, 0}, {0.3f * i, 1.5f + 0.3f * j, 0},
                       {0.3f * (i + 1), 1.5f + 0.3f * j, 0}, {0.3f * (i + 1), 1.2f + 0.3f * j, 0},
                       (i + j) % 2 == 0 ? kPaint : kChequerDark);
    GameObject& stick = scene.createObject("Stick", &flag);
    show(stick, engine::makeMesh(engine::shapes::cylinder(0.03f, 2.1f, 6)),
         engine::makeMaterial("Stick", kSteel));
    // Half the stick's length, so that it begins at the pivot. As a child of the flag it swings
    // with the cloth.
    stick.transform().setLocalPosition({0, 1.05f, 0});
    show(flag, cloth.finish(),
         engine::makeMaterial("StartFlag", Color::white(), Color::black(), false));
    auto& anim = flag.addComponent<engine::Animator>();
    anim.duration = kFlagDropSeconds;
    auto& clip = flag.addComponent<PoseClip>();
    clip.anim = &anim;
    // Equal positions at both ends: the clip only turns the flag. Read after the flag has been
    // placed, or it would jump to the pole's middle.
    clip.restPosition = clip.openPosition = flag.transform().localPosition();
    clip.restRotation = engine::Quat::identity();
    clip.openRotation = engine::Quat::euler(0, 0, -100.0f);  // swung down across the strip
    return anim;
}

GameObject& addOpponent(engine::Scene& scene) {
    CarSpawn spawn;
    spawn.car = scene.world().keys().getInt(keys::OpCar);
    // A stored number outside the catalogue, such as -1 or kCarCount, falls back to car 0 before
    // it is used to choose a model.
    if (spawn.car < 0 || spawn.car >= kCarCount) spawn.car = 0;
    spawn.ai = true;
    spawn.position = layout::kOpponentStart;
    GameObject& car = buildCar(scene, spawn);
    car.setName("Opponent");
    CarModel model = buildCarModel(car, spawn.car);
    // Done after the model is built, as its paint panels exist only from then on.
    for (engine::MeshRenderer* panel : model.paint) panel->setColor(kOpponentPaint);
    car.addComponent<DragStart>();
    return car;
}

StartSensor& addSensor(engine::Scene& scene, const char* name, float z, float depth) {
    GameObject& o = scene.createObject(name);
    // Half the height up, so the box stands on the ground.
    o.transform().setPosition({0, layout::kSensorHeight / 2, z});
    auto& box = o.addComponent<engine::BoxCollider>();
    // A trigger reports the cars without stopping them. It spans wall to wall, so both lanes cross
    // it.
    box.isTrigger = true;
    box.size = {2.0f * halfStrip(), layout::kSensorHeight, depth};
    return o.addComponent<StartSensor>();
}

// Panel 0 tells of the false start; panel 1 holds the result: the player's column on the
// left under "YOU", the opponent's on the right under "OPPONENT", the total underneath.
DragraceStats& addResult(engine::Scene& scene, DrivingLevel& level) {
    // The panel the driving level already made, here turned into the false start notice. Its
    // single row holds the reason.
    ResultPanel& dq = level.menus.result;
    dq.title->text = "DISQUALIFIED";
    dq.title->color = Color::red();
    dq.left[0]->text = "FALSE START";
    // Added after the level's own panel, which makes it panel 1.
    ResultPanel result = addResultPanel(scene, level.menus, kResultLines);
    auto& stats = result.anim->gameObject().addComponent<DragraceStats>();
    stats.title = result.title;
    stats.Playertitle = result.left[0];
    stats.Playertitle->text = "YOU";
    stats.Optitle = result.right[0];
    stats.Optitle->text = "OPPONENT";
    // Row 0 is the heading, so line i goes to row i + 1. The player's last line goes to the total
    // instead of a row.
    for (int i = 0; i < DragraceStats::kPlayerLines - 1; ++i) stats.Player[i] = result.left[i + 1];
    stats.Player[DragraceStats::kPlayerLines - 1] = result.total;
    for (int i = 0; i < DragraceStats::kOpponentLines; ++i) stats.Opponent[i] = result.right[i + 1];
    return stats;
}

void addRace(engine::Scene& scene, DrivingLevel& level) {
    engine::TextMesh& countdown = addGantry(scene, "StartGantry", kGantryAhead, "");
    addGantry(scene, "FinishGantry", layout::kFinishZ + kGantryAhead, "FINISH");
    DragraceStats& stats = addResult(scene, level);
    // Centred half its depth past the line, so the box begins at z = 0 and a car waiting behind it
    // does not touch it.
    StartSensor& startLine =
        addSensor(scene, "SensorStart", layout::kStartSensorDepth / 2, layout::kStartSensorDepth);
    // Centred on the finish line, so a car enters it half the sensor's depth before the line.
    StartSensor& finishLine =
        addSensor(scene, "SensorFinish", layout::kFinishZ, layout::kFinishSensorDepth);
    engine::AudioSource& wrong = addSound(scene.createObject("Wrong"), Sound::FalseStart);
    // Both lines share one sound, one set of menus and one statistics object, so a run's results
    // gather in a single place.
    for (StartSensor* line : {&startLine, &finishLine}) {
        line->Wrong = &wrong;
        line->m = level.menus.menus;
        line->ds = &stats;
    }
    auto& race = scene.createObject("DragRace").addComponent<DragRace>();
    race.startWave = &addStartFlag(scene);
    race.Lights = addLights(scene);
    race.SensorStart = &startLine.gameObject();
    race.tik = &addSound(scene.createObject("Tick"), Sound::CountdownBeep);
    race.Race = &addSound(scene.createObject("RaceStart"), Sound::Start);
    // The start gantry's label, created empty, is the text the countdown writes to.
    race.cText = &countdown;
}

DayNightSetup afternoon() {
    DayNightSetup day;
    day.startHour = 15;
    // One game hour per real minute: from 15:00 it is 18:00 after three minutes.
    day.hoursPerSecond = 1.0f / 60.0f;
    day.restart = true;
    return day;
}

}  // namespace

void buildDragStrip(engine::Scene& scene) {
    addGround(scene);
    addStrip(scene);
    addWalls(scene);
    DrivingLevelSetup setup;
    setup.start = layout::kPlayerStart;
    setup.day = afternoon();
    setup.opponentOnMap = true;
    // Enough for the one line of the false start notice; the full result gets its own panel in
    // addResult.
    setup.resultLines = 1;
    DrivingLevel level = buildDrivingLevel(scene, setup);
    addOpponent(scene);
    // Needs the finished level, since it rewrites its result panel and adds another to its menus.
    addRace(scene, level);
}

void registerDragStrip(engine::World& world) {
    world.scenes().registerScene(kDragSceneIndex, kDragScene, buildDragStrip);
}
