/*
 * Checks, for car indices 0 to 5, what the cameras of a loaded test drive show. The fixture's
 * constructor stores the index, loads the scene and runs a few frames, so a test body starts with
 * the car in place. The tests then compare positions in the car's own frame, steer by injected
 * touches, and hold camera culling masks against the marker's layer bit.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "scenes/levels/TestDrive.h"
#include "scenes/prefabs/CarShapes.h"
#include "state/Keys.h"

using namespace engine;

namespace {

// What the test drive's cameras show of the car, for every catalogue car.
class TestDriveViewsTest : public ::testing::TestWithParam<int> {
  protected:
    // The car's key is stored before the load, and the tag lookup waits until three frames have
    // run, so it searches a scene that is up and running with the chosen index in its keys.
    TestDriveViewsTest() {
        world.log().setEcho(false);
        PhysicsWorld::install(world);
        feed = &UiEvents::install(world).input().feed();
        registerTestDrive(world);
        world.keys().setInt(keys::Car, GetParam());
        world.scenes().load(kTestDriveScene);
        world.runFrames(3);
        car = world.scene().findWithTag("Player");
    }
    // A point of the car's frame from a world position.
    Vec3 inCar(Vec3 world) const {
        // Takes the offset from the car, then undoes the car's rotation. For an unrotated car at
        // (10, 0, 5), the world point (10, 1, 4) becomes (0, 1, -1). The parameter hides the
        // member called world.
        return car->transform().rotation().inverse() * (world - car->transform().position());
    }

    World world;
    InputFeed* feed = nullptr;
    GameObject* car = nullptr;
};

TEST_P(TestDriveViewsTest, TheCockpitViewSitsBehindTheWheelUnderTheRoof) {
    ASSERT_NE(car, nullptr);
    GameObject* wheel = car->findChild("AirBody/SteeringWheel");
    GameObject* eye = world.scene().findIncludingInactive("Camera4");
    ASSERT_NE(wheel, nullptr) << "the model's steering wheel";
    ASSERT_NE(eye, nullptr);
    Vec3 w = inCar(wheel->transform().position()), e = inCar(eye->transform().position());
    const CarShape& shape = carShape(GetParam());
    EXPECT_LT(e.z, w.z - 0.3f) << "behind the wheel";
    EXPECT_GT(e.y, w.y + 0.1f) << "looking over it";
    EXPECT_LT(e.y, shape.glass[2].y - 0.05f) << "under the roof";
    EXPECT_GT(e.y, shape.beltline) << "above the doors";
    EXPECT_NEAR(e.x, w.x, 0.05f) << "in the driver's seat";
}

TEST_P(TestDriveViewsTest, TheVisibleWheelTurnsWithTheSteering) {
    GameObject* wheel = car->findChild("AirBody/SteeringWheel");
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(wheel->getComponent<MeshRenderer>(), nullptr) << "the one the player sees";
    // The rim's top, in the car's frame.
    auto top = [&] { return car->transform().rotation().inverse() * wheel->transform().up(); };
    const Vec3 straight = top();
    Vec2 right =
        world.scene().find("SteerRight")->getComponent<RectTransform>()->screenRect().center();
    feed->touchDown(3, right);
    world.runSeconds(1.0f);
    // The dot product of two unit vectors is the cosine of the angle between them: below 0.5 is
    // more than 60 degrees, and above 0.99 is within about 8.
    EXPECT_LT(dot(top(), straight), 0.5f) << "turned well round";
    feed->touchUp(3, right);
    world.runSeconds(2.0f);
    EXPECT_GT(dot(top(), straight), 0.99f) << "straight again";
}

// Only the map's camera sees the map's markers: a marker over the car must not show in the
// chase views, the cockpit or the interior mirror.
TEST_P(TestDriveViewsTest, NoViewButTheMapsShowsTheMapMarkers) {
    const MeshRenderer* marker = world.scene().find("MapArrow")->getComponent<MeshRenderer>();
    ASSERT_NE(marker, nullptr);
    int cameras = 0;
    for (Component* c : world.scene().components()) {
        auto* camera = dynamic_cast<Camera*>(c);
        if (!camera) continue;
        ++cameras;
        bool seesMarker = (camera->cullingMask & marker->layerBit()) != 0;
        EXPECT_EQ(seesMarker, camera->gameObject().name() == "MapCamera")
            << camera->gameObject().name();
    }
    // Without this count, a scene with no cameras would pass the loop above untested.
    EXPECT_GE(cameras, 6) << "four views, the map and the mirror";
}

// The end of the range is left out, so 6 gives indices 0 to 5.
INSTANTIATE_TEST_SUITE_P(Cars, TestDriveViewsTest, ::testing::Range(0, 6));

}  // namespace
