/*
 * Tests the exploration mission at two levels. The first group puts real trigger gates into a
 * physics world and sends a ball through them, so road sensors and speed cameras write the shared
 * keys themselves, in some tests with the mission controller reading them. The second group has no
 * physics: it writes the explored count and the camera key by hand and watches the controller's
 * clock, progress line, result panel and payment. The keys are the link between the two sides,
 * which is why either can be replaced by a plain write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioOutput.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "missions/BavarianCity.h"
#include "missions/RoadSensor.h"
#include "missions/SpeedCam.h"
#include "state/Keys.h"

using namespace engine;

namespace {

// Frames as long as the fixed step keep frame time and physics time in pace.
constexpr float kFrame = Time::kFixedStep;

class ExplorationTest : public ::testing::Test {
  protected:
    ExplorationTest() {
        world.log().setEcho(false);
        // Without physics installed no gate would report a car entering it.
        PhysicsWorld::install(world);
    }

    // A trigger box across the road at x.
    GameObject& addGate(const char* name, float x) {
        GameObject& gate = world.scene().createObject(name);
        gate.transform().setPosition({x, 0, 0});
        auto& box = gate.addComponent<BoxCollider>();
        box.size = {1, 3, 8};
        // A trigger reports the car and lets it through; a solid box would stop it at the first
        // gate.
        box.isTrigger = true;
        return gate;
    }
    // A car-sized ball gliding along +X at the given speed, publishing it as the drive model does.
    GameObject& addCar(const char* tag, float speed, float x = -4.0f) {
        GameObject& car = world.scene().createObject(tag);
        car.setTag(tag);
        car.transform().setPosition({x, 0, 0});
        car.addComponent<SphereCollider>().radius = 0.8f;
        auto& body = car.addComponent<RigidBody>();
        // There is no road under the gates, so with gravity on the ball would drop out of their
        // path.
        body.useGravity = false;
        body.setVelocity({speed, 0, 0});
        // The camera takes its reading from this key, not from the body, so the two must be given
        // the same speed.
        world.keys().setFloat(keys::CarSpeed, speed);
        return car;
    }
    void seconds(float s) { world.runSeconds(s, kFrame); }

    World world;
};

TEST_F(ExplorationTest, RoadPiecesCountOnceForThePlayerOnly) {
    GameObject& first = addGate("Road1", 0.0f);
    first.addComponent<RoadSensor>();
    GameObject& second = addGate("Road2", 6.0f);
    second.addComponent<RoadSensor>();
    // The opponent goes first, while both sensors are still active. Afterwards they are switched
    // off, and a test of the opponent would prove nothing. After one second at 20 m/s it is near x
    // = 16, well ahead of the player's start at -4.
    addCar("AIcar", 20.0f);
    seconds(1.0f);
    EXPECT_EQ(world.keys().getFloat(keys::CityExplored), 0.0f) << "an opponent explores nothing";

    addCar("Player", 20.0f);
    seconds(1.0f);
    EXPECT_EQ(world.keys().getFloat(keys::CityExplored), 2.0f);
    // A counted piece switches itself off, which is what keeps a second pass from counting it
    // again.
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
}

struct CameraCase {
    float metresPerSecond;
    bool flashes;
};

TEST_F(ExplorationTest, TheCameraFlashesAboveFiftyFiveWholeKilometresAnHour) {
    // 15.4 m/s is 55.44 km/h, measured as 55; 15.6 m/s is 56.16 km/h; 55.5 km/h rounds to 56.
    for (CameraCase c : {CameraCase{15.4f, false}, CameraCase{15.6f, true},
                         CameraCase{55.5f / 3.6f, true}, CameraCase{0.0f, false}}) {
        SCOPED_TRACE(c.metresPerSecond);
        // The world is shared by the four cases, and the key set by one flash would otherwise
        // still read 1 in the next case.
        world.keys().deleteKey(keys::SpeedCam);
        GameObject& post = addGate("Camera", 0.0f);
        GameObject& flash = world.scene().createObject("Flash");
        flash.setActive(false);
        auto& cam = post.addComponent<SpeedCam>();
        cam.lights = {&flash};
        GameObject& car = world.scene().createObject("Player");
        car.setTag("Player");
        world.keys().setFloat(keys::CarSpeed, c.metresPerSecond);
        // Calling the handler directly needs no collider or body on the car and makes the reading
        // exactly the speed in the key.
        cam.onTriggerEnter(car);
        world.frame(kFrame);
        EXPECT_EQ(world.keys().getInt(keys::SpeedCam), c.flashes ? 1 : 0);
        EXPECT_EQ(flash.activeSelf(), c.flashes);
        seconds(SpeedCam::kFlashSeconds + 0.1f);
        EXPECT_FALSE(flash.activeSelf()) << "the flash lasts 2 seconds";
        // Each case builds its own camera, car and flash, so the old ones go before the next round
        // starts.
        world.scene().destroy(post);
        world.scene().destroy(car);
        world.scene().destroy(flash);
        world.frame(kFrame);
    }
}

TEST_F(ExplorationTest, ACarDrivingThroughTheCameraIsMeasuredAndAnOpponentIsNot) {
    GameObject& post = addGate("Camera", 0.0f);
    GameObject& flash = world.scene().createObject("Flash");
    flash.setActive(false);
    post.addComponent<SpeedCam>().lights = {&flash};
    addCar("AIcar", 30.0f);
    seconds(0.5f);
    // The speed key already reads 30 m/s, far above the limit, so it is the opponent's tag and not
    // a low speed that leaves the camera quiet.
    EXPECT_EQ(world.keys().getInt(keys::SpeedCam), 0);
    addCar("Player", 30.0f);
    seconds(0.5f);
    EXPECT_EQ(world.keys().getInt(keys::SpeedCam), 1);
    EXPECT_TRUE(flash.activeSelf());
    // The camera keeps its reading in km/h: 30 x 3.6 = 108.
    EXPECT_EQ(post.getComponent<SpeedCam>()->speed, 108.0f);
}

TEST_F(ExplorationTest, EnteringAgainWhileItFlashesRestartsTheOneFlash) {
    GameObject& post = world.scene().createObject("Camera");
    GameObject& flash = world.scene().createObject("Flash");
    flash.setActive(false);
    auto& cam = post.addComponent<SpeedCam>();
    cam.lights = {&flash};
    GameObject& car = world.scene().createObject("Player");
    car.setTag("Player");
    // 20 m/s is 72 km/h, above the limit at both entries.
    world.keys().setFloat(keys::CarSpeed, 20.0f);
    cam.onTriggerEnter(car);
    seconds(1.5f);
    cam.onTriggerEnter(car);
    seconds(1.0f);  // 2.5 s after the first entry, 1 s after the second
    EXPECT_TRUE(flash.activeSelf()) << "the first flash must not put the second one out";
    // Now 3.6 s after the first entry and 2.1 s after the second, just past the end of the
    // restarted flash.
    seconds(1.1f);
    EXPECT_FALSE(flash.activeSelf());
}

// The city's controller over road pieces that are real trigger gates, with its panel.
BavarianCity& missionOver(World& world, const std::vector<GameObject*>& pieces) {
    // City 1 is the mission that counts; 0 would be free roam. Both keys are in place before the
    // first frame runs the controller. The scene owns everything built here, so the returned
    // reference is good as long as the world is.
    world.keys().setInt(keys::City, 1);
    world.keys().setInt(keys::Car, 0);
    GameObject& root = world.scene().createObject("Mission");
    auto& mission = root.addComponent<BavarianCity>();
    mission.trackSensors = &world.scene().createObject("trackSensors");
    for (GameObject* piece : pieces) {
        piece->addComponent<RoadSensor>();
        piece->setParent(mission.trackSensors);
        // The percentage is measured against the length of this list, so a piece that had a sensor
        // but was not listed would push the count beyond its total.
        mission.nrCity.push_back(piece);
    }
    mission.percentage = &root.addComponent<Text>();
    mission.men = &world.scene().createObject("Result").addComponent<Animator>();
    for (int i = 0; i < BavarianCity::kMenuLines; ++i)
        mission.MenuText.push_back(&world.scene().createObject("Line").addComponent<Text>());
    return mission;
}

// Nineteen of twenty pieces driven through: 95 %, and the run goes on until the last one.
TEST_F(ExplorationTest, NineteenOfTwentyPiecesDrivenShowNinetyFivePercent) {
    std::vector<GameObject*> pieces;
    // The gates stand at x = 0 to 54. Six seconds at 12 m/s take the ball from -4 to about 68,
    // past the nineteenth.
    for (int i = 0; i < 19; ++i) pieces.push_back(&addGate("Road", 3.0f * i));
    GameObject& last = addGate("LastRoad", 0.0f);
    // Gates are 8 wide in z, so one at z = 40 is well out of the ball's way on its first run.
    last.transform().setPosition({0, 0, 40});
    pieces.push_back(&last);
    BavarianCity& mission = missionOver(world, pieces);
    GameObject& car = addCar("Player", 12.0f);
    seconds(6.0f);
    EXPECT_EQ(world.keys().getFloat(keys::CityExplored), 19.0f);
    EXPECT_EQ(mission.percentage->text, "City explored: 95%");
    EXPECT_FALSE(mission.end);
    // Placed short of the last gate, the ball still has to glide into it, since a sensor counts on
    // entry. That takes about a quarter of a second, so the end delay has run out by the time the
    // panel is read.
    car.getComponent<RigidBody>()->teleport({-4, 0, 40}, Quat::identity());
    seconds(1.0f);
    EXPECT_EQ(mission.percentage->text, "City explored: 100%");
    seconds(BavarianCity::kEndDelay);
    EXPECT_EQ(mission.MenuText[0]->text, "PASSED");
}

// The last piece and a camera across the same stretch of road: the car enters both in one
// step above the limit, and the flash wins.
TEST_F(ExplorationTest, AFlashAtTheLastPieceFailsTheRun) {
    world.keys().setInt(keys::Coins, 500);
    GameObject& post = addGate("Camera", 6.0f);
    GameObject& flash = world.scene().createObject("Flash");
    flash.setActive(false);
    post.addComponent<SpeedCam>().lights = {&flash};
    // The second piece shares x = 6 with the camera, and both boxes have the same size, which is
    // what makes the ball enter them in the same step.
    BavarianCity& mission = missionOver(world, {&addGate("Road", 0.0f), &addGate("Road", 6.0f)});
    addCar("Player", 20.0f);
    seconds(1.0f);
    EXPECT_EQ(world.keys().getFloat(keys::CityExplored), 2.0f);
    EXPECT_TRUE(flash.activeSelf());
    // The sensor still counts the second piece in the key, but the controller no longer turns it
    // into text: 1 of 2 stays on show.
    EXPECT_EQ(mission.percentage->text, "City explored: 50%") << "the line stops at the flash";
    seconds(BavarianCity::kEndDelay);
    EXPECT_EQ(mission.MenuText[0]->text, "FAILED");
    EXPECT_EQ(world.keys().getInt(keys::Coins), 500);
    EXPECT_EQ(world.time().timeScale, 0.0f);
}

// A level with the exploration city's controller over twenty road pieces and its panel lines.
struct CityLevel {
    // With twenty pieces each one is worth 5 %, so the expected percentages are whole numbers.
    static constexpr int kPieces = 20;

    CityLevel() { world.log().setEcho(false); }

    // The pieces carry no sensors or colliders here; they serve as the list to measure against.
    // Passing 0 pieces gives a mission with nothing to count.
    BavarianCity& build(int city, int car = 0, int pieces = kPieces) {
        world.keys().setInt(keys::City, city);
        world.keys().setInt(keys::Car, car);
        GameObject& sensors = world.scene().createObject("trackSensors");
        GameObject& root = world.scene().createObject("Mission");
        auto& mission = root.addComponent<BavarianCity>();
        mission.trackSensors = &sensors;
        for (int i = 0; i < pieces; ++i) {
            GameObject& piece = world.scene().createObject("Road");
            piece.setParent(&sensors);
            mission.nrCity.push_back(&piece);
        }
        mission.percentage = &root.addComponent<Text>();
        mission.men = &world.scene().createObject("Result").addComponent<Animator>();
        for (int i = 0; i < BavarianCity::kMenuLines; ++i)
            mission.MenuText.push_back(&world.scene().createObject("Line").addComponent<Text>());
        return mission;
    }
    // Sets the running total, as the sensors would have left it, and does not add to it.
    void explored(float pieces) { world.keys().setFloat(keys::CityExplored, pieces); }
    std::vector<std::string> lines(const BavarianCity& m) const {
        std::vector<std::string> out;
        for (Text* t : m.MenuText) out.push_back(t->text);
        return out;
    }
    // The last piece counted in a frame that adds no time, so the clock ends at `timer`.
    void finishAt(BavarianCity& mission, float timer) {
        // Stopping time for one frame lets the controller see the full count without moving its
        // clock, so the reward is worked out from exactly this timer. Time must then run again for
        // the end delay to pass. It suits levels built with the default number of pieces, because
        // it reports that many as explored.
        mission.timer = timer;
        explored(kPieces);
        world.time().timeScale = 0.0f;
        world.frame(kFrame);
        world.time().timeScale = 1.0f;
        world.runSeconds(BavarianCity::kEndDelay + 0.1f, kFrame);
    }

    World world;
};

TEST(BavarianCityTest, ProgressCountsPiecesAndTheRunGoesOnBelowAHundred) {
    CityLevel level;
    BavarianCity& mission = level.build(1);
    // The controller settles in this first frame whether the sensor group stays on, depending on
    // the city key.
    level.world.frame(kFrame);
    EXPECT_TRUE(level.world.scene().find("trackSensors")->activeSelf());
    level.explored(19);
    level.world.runSeconds(1.0f, kFrame);
    EXPECT_EQ(mission.percentage->text, "City explored: 95%");
    EXPECT_FALSE(mission.end);
    EXPECT_GT(mission.timer, 0.9f);
    EXPECT_FALSE(mission.men->getBool("on"));
}

struct PassCase {
    float timer;
    int car;
    int coins, xp;  // what is credited
    const char* total;
};

TEST(BavarianCityTest, AnExploredCityPaysByItsTimeAndCarOnce) {
    // Coins are 66600 / time, rounded, then multiplied by the car and rounded again. For 240 s and
    // car 3 that is 277.5, taken as 278, and 278 x 1.4 = 389.2, so 389. Without the first rounding
    // it would be 388.5.
    for (PassCase c : {PassCase{300, 0, 244, 2, "TOTAL: 244c + 2xp"},
                       PassCase{240, 3, 389, 4, "TOTAL: 389c + 4xp"},
                       PassCase{600, 0, 122, 1, "TOTAL: 122c + 1xp"}}) {
        SCOPED_TRACE(c.total);
        CityLevel level;
        // A balance above zero shows that the reward is added to it and does not replace it.
        level.world.keys().setInt(keys::Coins, 100);
        level.world.keys().setFloat(keys::XP, 0.0f);
        BavarianCity& mission = level.build(1, c.car);
        level.world.frame(kFrame);
        level.finishAt(mission, c.timer);
        EXPECT_TRUE(mission.men->getBool("on"));
        EXPECT_EQ(level.world.time().timeScale, 0.0f);
        EXPECT_EQ(AudioOutput::of(level.world).listenerVolume(), 0.0f);
        EXPECT_EQ(level.lines(mission)[0], "PASSED");
        EXPECT_EQ(level.lines(mission)[7], c.total);
        EXPECT_EQ(level.world.keys().getInt(keys::Coins), 100 + c.coins);
        EXPECT_EQ(level.world.keys().getFloat(keys::XP), static_cast<float>(c.xp));
        level.world.runSeconds(5.0f, kFrame);  // the panel stays open: nothing is paid again
        EXPECT_EQ(level.world.keys().getInt(keys::Coins), 100 + c.coins);
    }
}

TEST(BavarianCityTest, PassedPanelLines) {
    CityLevel level;
    BavarianCity& mission = level.build(1, 0);
    level.world.frame(kFrame);
    level.finishAt(mission, 300.0f);
    // The coins line shows the amount before the car bonus and the total the amount after it: 222
    // x 1.1 = 244.2.
    EXPECT_EQ(level.lines(mission),
              (std::vector<std::string>{"PASSED", "Breakdown", "Time: 300s", "XP: 2", "Coins: 222c",
                                        "BONUS", "Car x1.1", "TOTAL: 244c + 2xp"}));
}

TEST(BavarianCityTest, AFlashFailsTheRunEvenInTheFrameOfTheLastPiece) {
    CityLevel level;
    level.world.keys().setInt(keys::Coins, 500);
    BavarianCity& mission = level.build(1);
    level.world.frame(kFrame);
    // Both keys change between two frames, so the controller meets the full count and the flash
    // together and has to choose; the flash wins.
    level.explored(CityLevel::kPieces);
    level.world.keys().setInt(keys::SpeedCam, 1);
    level.world.runSeconds(BavarianCity::kEndDelay + 0.1f, kFrame);
    EXPECT_EQ(level.lines(mission),
              (std::vector<std::string>{"FAILED", "", " ", " ", " ", "", "", " "}));
    EXPECT_EQ(level.world.keys().getInt(keys::Coins), 500) << "a failed run pays nothing";
    EXPECT_EQ(level.world.time().timeScale, 0.0f);
}

TEST(BavarianCityTest, AfterAFlashTheProgressLineAndTheClockStandStill) {
    CityLevel level;
    BavarianCity& mission = level.build(1);
    level.world.frame(kFrame);
    level.explored(16);
    level.world.runSeconds(1.0f, kFrame);
    EXPECT_EQ(mission.percentage->text, "City explored: 80%");
    const float clock = mission.timer;
    level.world.keys().setInt(keys::SpeedCam, 1);
    // A seventeenth piece would read 85 %, so an unchanged 80 % proves that the line has stopped.
    level.explored(17);
    level.world.runSeconds(1.0f, kFrame);
    EXPECT_EQ(mission.percentage->text, "City explored: 80%");
    // Exact equality is meant: not even the frame that notices the flash may add time.
    EXPECT_EQ(mission.timer, clock);
    EXPECT_FALSE(mission.men->getBool("on")) << "the panel waits 2 seconds";
    level.world.runSeconds(1.1f, kFrame);
    EXPECT_TRUE(mission.men->getBool("on"));
    EXPECT_EQ(level.lines(mission)[0], "FAILED");
}

TEST(BavarianCityTest, FreeRoamCountsNothingAndNeverEnds) {
    CityLevel level;
    BavarianCity& mission = level.build(0);
    // A marker text: if it is still there at the end, the controller has not written the progress
    // line at all.
    mission.percentage->text = "as built";
    level.world.frame(kFrame);
    EXPECT_FALSE(level.world.scene().findIncludingInactive("trackSensors")->activeSelf());
    level.explored(CityLevel::kPieces);
    level.world.keys().setInt(keys::SpeedCam, 1);
    // Five seconds is longer than the end delay, so a run wrongly ended by the full count or the
    // flash would have shown itself by now.
    level.world.runSeconds(5.0f, kFrame);
    EXPECT_EQ(mission.percentage->text, "as built");
    EXPECT_FALSE(mission.end);
    EXPECT_EQ(level.world.time().timeScale, 1.0f);
}

TEST(BavarianCityTest, NoRoadPiecesListedLeavesAFreeDriveAndSaysSoOnce) {
    CityLevel level;
    level.world.keys().setInt(keys::Coins, 500);
    BavarianCity& mission = level.build(1, 0, 0);
    mission.percentage->text = "as built";
    level.world.frame(kFrame);
    // Whatever the triggers count, there is no 100 % to measure it against.
    level.explored(3);
    // A flash does not fail the run either: with nothing to count, the controller leaves the
    // mission alone, and the clock, the panel and the coins stay as they were.
    level.world.keys().setInt(keys::SpeedCam, 1);
    level.world.runSeconds(BavarianCity::kEndDelay + 1.0f, kFrame);
    // The count is taken after three seconds of frames, so a message logged on each frame would
    // show up as far more than one.
    EXPECT_EQ(level.world.log().count(
                  "BavarianCity: no road sensors listed, the mission cannot be counted"),
              1);
    EXPECT_FALSE(mission.end);
    EXPECT_EQ(mission.exploration, 0.0f);
    EXPECT_EQ(mission.timer, 0.0f);
    EXPECT_EQ(mission.percentage->text, "as built");
    EXPECT_FALSE(mission.men->getBool("on"));
    EXPECT_EQ(level.world.time().timeScale, 1.0f);
    EXPECT_EQ(level.world.keys().getInt(keys::Coins), 500);
}

}  // namespace
