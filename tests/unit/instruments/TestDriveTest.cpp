/*
 * Runs the complete proving ground and checks that car, dashboard, trip computer, cameras and map
 * agree with each other. Tests press widgets by feeding touches at their screen centres, let
 * frames pass, and compare what is shown with the car's keys and transform. Physics, touch
 * handling and the keys are set up before the scene loads, and the fixture's pointers are taken
 * once it is active. Those pointers stay usable because no test loads another scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "instruments/CameraTouch.h"
#include "instruments/CarCam.h"
#include "instruments/MapFollow.h"
#include "instruments/SimpleActivatorMenu.h"
#include "instruments/SimpleDisplayTach.h"
#include "instruments/Speedometer.h"
#include "instruments/TachometerSwaper.h"
#include "scenes/levels/TestDrive.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
// Separate finger ids let the pedal stay pressed while another finger drags the view.
constexpr int kGasFinger = 1;
constexpr int kCameraFinger = 2;

// Car 0 on the proving ground with every instrument, driven by touches on the screen: what
// the dashboard, the trip computer and the cameras show comes only from the keys the car
// publishes.
class TestDriveTest : public ::testing::Test {
  protected:
    TestDriveTest() {
        world.log().setEcho(false);
        PhysicsWorld::install(world);
        feed = &UiEvents::install(world).input().feed();
        registerTestDrive(world);
        world.keys().setInt("Car", 0);
        world.keys().setInt("Metrics", 0);
        world.scenes().load(kTestDriveScene);
        world.frame(kStep);  // the level replaces the empty scene at the end of this frame
        world.frame(kStep);  // and starts
        Scene& s = world.scene();
        car = s.findWithTag("Player");
        body = car->getComponent<RigidBody>();
        cluster = s.findComponent<Speedometer>();
        trip = s.findComponent<SimpleDisplayTach>();
        views = s.findComponent<SimpleActivatorMenu>();
        // The views are objects named by their number, and "1" is the chase camera.
        chase = s.find("1")->getComponent<CarCam>();
        // This second counts in the tests too: with 4 s and 18 s of driving it makes the 23 s that
        // the clock turns into 18:23.
        world.runSeconds(1.0f);  // settle on the springs
    }

    Vec2 centreOf(const char* widget) {
        // The widget must exist in the active scene under exactly this name.
        return world.scene().find(widget)->getComponent<RectTransform>()->screenRect().center();
    }
    // The finger stays down over all following frames until releaseGas() feeds the matching
    // touchUp.
    void holdGas() { feed->touchDown(kGasFinger, centreOf("GasPedal")); }
    void releaseGas() { feed->touchUp(kGasFinger, centreOf("GasPedal")); }
    // Press and release each get a frame of their own, so the UI sees both; a click therefore
    // moves the world on by two frames. Finger 9 does not disturb the pedal or the camera finger.
    void click(const char* widget) {
        feed->touchDown(9, centreOf(widget));
        world.frame(kStep);
        feed->touchUp(9, centreOf(widget));
        world.frame(kStep);
    }
    float speed() { return world.keys().getFloat("CarSpeed"); }
    // Rounded to whole km/h from the published key, so it can be compared directly with both
    // readouts.
    std::string kph() { return std::to_string(roundToInt(speed() * 3.6f)); }

    World world;
    InputFeed* feed = nullptr;
    GameObject* car = nullptr;
    RigidBody* body = nullptr;
    Speedometer* cluster = nullptr;
    SimpleDisplayTach* trip = nullptr;
    SimpleActivatorMenu* views = nullptr;
    CarCam* chase = nullptr;
};

TEST_F(TestDriveTest, TheDashboardAndTripComputerFollowTheCarsKeys) {
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(cluster->Speed->text, "0");
    EXPECT_EQ(cluster->Gears->text, "D1");
    EXPECT_EQ(trip->zH->text, "0-100: --s");

    holdGas();
    world.runSeconds(4.0f);
    ASSERT_GT(speed(), 10.0f) << "the car pulls away on the gas pedal";
    EXPECT_EQ(cluster->Speed->text, kph());
    EXPECT_EQ(trip->Speed->text, kph());
    // 30 km/h on the 250 dial is at -1 - 34.32 = -35.32 degrees. The speed is already above 10
    // m/s, or 36 km/h, so the needle must have passed that point.
    EXPECT_LT(cluster->getSpeed(), -1.0f - 286.0f * 30.0f / 250.0f) << "the needle moved round";
    EXPECT_GT(cluster->Rev, 1.0f);
    EXPECT_EQ(cluster->Gears->text, "D" + std::to_string(world.keys().getInt("Gear") + 1));

    world.runSeconds(18.0f);
    float kmDriven = trip->CarD;
    EXPECT_GT(kmDriven, 0.3f);
    EXPECT_FALSE(trip->Calculating->activeSelf()) << "averaged after 20 s";
    EXPECT_EQ(trip->DistanceNow->text, "Trip: " + formatNumber(trip->CarDistance, "{0:#,0.0}"));
    // The world began without a stored odometer, so the car's total equals the distance of this
    // trip.
    EXPECT_NEAR(world.keys().getFloat("CarDistance0"), kmDriven, 0.01f) << "the odometer";
    EXPECT_NE(trip->AverageSpeed->text, "Ø 0 km/h");
    EXPECT_GT(world.keys().getFloat("CurrentAverageSpeed"), 30.0f);
    EXPECT_GT(world.keys().getFloat("CarCurrentCons"), 0.0f) << "the fuel system burns fuel";
    // Stops the test here if no time was taken, as the bounds and the text below only make sense
    // for a recorded run.
    ASSERT_GT(trip->hundred, 0.0f) << "a standing start through 100 km/h is timed";
    EXPECT_GT(trip->hundred, 3.0f);
    EXPECT_LT(trip->hundred, 20.0f);
    EXPECT_EQ(trip->zH->text, "0-100: " + formatNumber(trip->hundred, "{0:#,#.#}") + "s");
    EXPECT_EQ(cluster->timeOfDay->text, "18:23") << "23 s into an evening of an hour a minute";
}

TEST_F(TestDriveTest, TheChaseCameraAndTheMapFollowTheCar) {
    holdGas();
    world.runSeconds(6.0f);
    Vec3 carAt = car->transform().position();
    // The camera checks say little about a car that has hardly moved, so the drive must first have
    // covered real ground.
    ASSERT_GT(carAt.z, 40.0f);
    GameObject& rig = chase->gameObject();
    // While chasing, the rig has no parent and moves by itself; while a view is held it becomes a
    // child of the car.
    EXPECT_EQ(rig.parent(), nullptr) << "chasing";
    EXPECT_LT(distance(rig.transform().position(), carAt), 4.0f);
    // For unit vectors a dot product above 0.98 means the directions are within about 11 degrees.
    EXPECT_GT(dot(rig.transform().forward(), body->velocity().normalized()), 0.98f);
    Vec3 eye = world.scene().find("Camera1")->transform().position();
    // The offset is projected on the car's forward direction, so the result means more than 5
    // units behind it, whatever the sideways shift.
    EXPECT_LT(dot(eye - carAt, car->transform().forward()), -5.0f) << "behind the car";
    EXPECT_GT(eye.y, carAt.y + 1.5f) << "and above it";

    GameObject& map = *world.scene().find("MapRig");
    EXPECT_NEAR(map.transform().position().y, carAt.y + 80.0f, 0.5f);
    EXPECT_NEAR(map.transform().position().z, carAt.z, 0.5f);
}

TEST_F(TestDriveTest, ADragOnTheScreenSwingsTheViewUntilTheHoldRunsOut) {
    holdGas();
    world.runSeconds(3.0f);
    feed->touchDown(kCameraFinger, {640.0f, 330.0f});
    world.frame(kStep);
    ASSERT_EQ(world.keys().getInt("Touch"), 1) << "the touch area took the finger";
    for (int i = 0; i < 25; ++i) {  // half a second 100 pixels to the left
        // The half pixel back and forth gives the finger a new position in every frame while it
        // stays about 100 pixels left of where it went down.
        feed->touchMove(kCameraFinger, {540.0f + (i % 2) * 0.5f, 330.0f});
        world.frame(kStep);
    }
    GameObject& rig = chase->gameObject();
    EXPECT_EQ(rig.parent(), car) << "held: riding with the car";
    float swung = rig.transform().eulerAngles().y - car->transform().eulerAngles().y;
    // The plain difference of two headings may come out as -335; repeat() wraps it into one turn,
    // which gives 25.
    EXPECT_NEAR(repeat(swung, 360.0f), 25.0f, 2.0f);

    feed->touchUp(kCameraFinger, {540.0f, 330.0f});
    // 4.5 s and then 5.5 s after the lift lie on either side of the five-second hold.
    world.runSeconds(4.5f);
    EXPECT_EQ(rig.parent(), car) << "still held 4.5 s after the finger lifted";
    world.runSeconds(1.0f);
    EXPECT_EQ(rig.parent(), nullptr) << "chasing again after 5 s";
    world.runSeconds(2.0f);
    // The gas finger is still down, so the car is moving and its velocity has a direction to
    // compare with.
    EXPECT_GT(dot(rig.transform().forward(), body->velocity().normalized()), 0.98f)
        << "eased back behind the car";
}

TEST_F(TestDriveTest, TheViewButtonCyclesToTheCockpitAndTheDashboardFollows) {
    TachometerSwaper& layouts = *world.scene().findComponent<TachometerSwaper>();
    click("CamSwitch");
    EXPECT_TRUE(world.scene().find("2") != nullptr);
    EXPECT_EQ(views->camSwitchButton->text, "2");
    click("CamSwitch");
    click("CamSwitch");
    EXPECT_EQ(views->camSwitchButton->text, "4");
    // One more frame lets the layouts and the map act on the keys that the change of view has set.
    world.frame(kStep);
    EXPECT_TRUE(layouts.Tach3[0]->activeSelf()) << "the interior layout";
    EXPECT_FALSE(layouts.Tach1[0]->activeSelf());
    // 103 is the lift of the second layout, where the first has 80, so the cockpit view zooms the
    // map out as well.
    EXPECT_NEAR(world.scene().findComponent<MapFollow>()->transform().position().y -
                    car->transform().position().y,
                103.0f, 0.5f)
        << "the map zooms out with the interior view";
    CarCam& inside = *world.scene().find("4")->getComponent<CarCam>();
    EXPECT_EQ(inside.gameObject().parent(), car);

    // The fourth view is the last, so one more click wraps round to the first.
    click("CamSwitch");
    EXPECT_EQ(views->camSwitchButton->text, "1");
    EXPECT_TRUE(layouts.Tach1[0]->activeSelf()) << "back on the first layout";
}

}  // namespace

namespace {

// The evening of the test drive turns to night within minutes; the sky must follow.
TEST_F(TestDriveTest, AsksForEightyFramesASecond) {
    // The test steps its frames by hand, so this checks only the rate the level asks for, not the
    // rate reached.
    EXPECT_EQ(world.time().targetFrameRate, 80);
}

TEST_F(TestDriveTest, TheSkyDarkensWithTheEvening) {
    auto* eye = world.scene().find("Camera1")->getComponent<Camera>();
    ASSERT_NE(eye, nullptr);
    // Copied by value, because the camera's own colour changes while time runs on.
    const Color evening = eye->backgroundColor;
    // 150 s are two and a half hours on this clock, so it ends at about half past eight.
    world.runSeconds(150.0f);  // an hour a minute from 18:00: past 20:00
    const Color night = eye->backgroundColor;
    EXPECT_LT(night.b, evening.b - 0.2f) << "the sky is darker at night";
    // Over three channels this is an average below 0.17, close to black.
    EXPECT_LT(night.r + night.g + night.b, 0.5f);
}

}  // namespace
