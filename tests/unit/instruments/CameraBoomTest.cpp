// The chase camera's boom: it pulls the camera in front of a wall at once, lets it out again
// slowly, and looks through cars, its own and a rival's.

#include <gtest/gtest.h>

#include "instruments/CameraBoom.h"
#include "unit/physics/PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

constexpr Vec3 kEyePlace{0.0f, 2.4f, -6.5f};  // the first chase view's camera, in its rig
constexpr int kStepsToSettle = 5;

class CameraBoomTest : public PhysicsFixture {
  protected:
    void SetUp() override {
        addGround();
        car = addCar({0, 0.6f, 0}).object;
        GameObject& rig = world.scene().createObject("Rig", car);
        GameObject& holder = world.scene().createObject("Boom", &rig);
        boom = &holder.addComponent<CameraBoom>();
        eye = &world.scene().createObject("Eye", &holder);
        eye->transform().setLocalPosition(kEyePlace);
        boom->car = car;
        boom->eye = eye;
        steps(kStepsToSettle);
    }

    // How far behind the car's origin the camera is, along the ground.
    float behind() const { return car->transform().position().z - eye->transform().position().z; }

    GameObject* car = nullptr;
    CameraBoom* boom = nullptr;
    GameObject* eye = nullptr;
};

TEST_F(CameraBoomTest, AWallBehindPullsTheCameraInAtOnceAndItLetsOutSlowly) {
    ASSERT_NEAR(boom->reach(), 1.0f, 1e-4f) << "nothing between: the camera at its place";
    ASSERT_NEAR(behind(), -kEyePlace.z, 0.05f);
    GameObject& wall = addBox("Wall", {0, 2, -4}, {10, 4, 0.5f}, 0.0f);
    steps(1);
    EXPECT_LT(boom->reach(), 0.6f);
    EXPECT_LT(behind(), 3.75f - 0.2f) << "on the car's side of the wall, clear of it";

    wall.setActive(false);
    const float pulledIn = boom->reach();
    steps(1);
    EXPECT_GT(boom->reach(), pulledIn);
    EXPECT_LT(boom->reach(), pulledIn + 0.05f) << "it lets out, it does not jump back";
    steps(60);  // over a second at 4 m/s is more than the 3 m it went in
    EXPECT_NEAR(boom->reach(), 1.0f, 1e-4f);
}

// A lorry just behind: pulled in front of it, the camera would sit inside its own car.
TEST_F(CameraBoomTest, ARivalCloseBehindIsLookedThrough) {
    addBox("Lorry", {0, 1.5f, -5.0f}, {2.4f, 3.0f, 5.0f}, 3000.0f);
    steps(kStepsToSettle);
    EXPECT_NEAR(boom->reach(), 1.0f, 1e-4f);
    EXPECT_NEAR(behind(), -kEyePlace.z, 0.05f);
}

}  // namespace
