/*
 * Checks how rigid bodies fall, spin, collide, rest and wake. Tests furnish the world through the
 * fixture's helpers, run a number of fixed steps of 0.02 s, and compare positions and velocities
 * with values worked out by hand. Tests of forces switch gravity off so that the applied push is
 * the sole cause of motion. A second group lets objects rest for seconds first and then checks
 * that they still respond.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using namespace physics_test;

namespace {

class RigidBodyTest : public PhysicsFixture {};

TEST_F(RigidBodyTest, BoxFallsAndComesToRestOnThePlane) {
    addGround();
    GameObject& box = addBox("Box", {0, 3, 0}, {1, 1, 1}, 10.0f);
    auto* body = box.getComponent<RigidBody>();
    // Ten steps are 0.2 s: free fall covers about 0.2 m and reaches about 2 m/s, so the bounds
    // below leave a margin of two.
    steps(10);
    EXPECT_LT(box.transform().position().y, 3.0f - 0.1f) << "it falls";
    EXPECT_LT(body->velocity().y, -1.0f);
    steps(150);
    // The box is 1 m high, so its centre rests half a metre above the plane.
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
    EXPECT_LT(angleBetween(box.transform().rotation(), Quat::identity()), 3.0f) << "lands flat";
}

TEST_F(RigidBodyTest, ContinuousForceLastsOneStepAndImpulseActsAtOnce) {
    physics.setGravity(Vec3::zero());
    GameObject& ball = world.scene().createObject("Ball");
    ball.addComponent<SphereCollider>();
    auto& body = ball.addComponent<RigidBody>();
    body.mass = 2.0f;
    steps(1);
    body.addForce({4, 0, 0});  // 2 m/s² for one 0.02 s step
    steps(1);
    EXPECT_NEAR(body.velocity().x, 0.04f, 1e-5f);
    steps(5);
    EXPECT_NEAR(body.velocity().x, 0.04f, 1e-5f) << "the force is gone after its step";
    body.addForce({0, 0, 6}, ForceMode::Impulse);
    // An impulse of 6 N·s on 2 kg is 3 m/s, and it shows without a step in between. The velocity
    // change below ignores the mass and also acts at once.
    EXPECT_NEAR(body.velocity().z, 3.0f, 1e-5f);
    body.addForce({0, 1, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(body.velocity().y, 1.0f, 1e-5f);
    body.setVelocity(Vec3::zero());
    body.addForce({0, 5, 0}, ForceMode::Acceleration);
    steps(1);
    // 5 m/s² for one 0.02 s step gives 0.1 m/s, whatever the mass.
    EXPECT_NEAR(body.velocity().y, 0.1f, 1e-5f);
}

TEST_F(RigidBodyTest, ForceAwayFromTheCentreOfMassSpinsTheBody) {
    physics.setGravity(Vec3::zero());
    GameObject& box = addBox("Box", {0, 0, 0}, {2, 2, 2}, 6.0f);
    auto* body = box.getComponent<RigidBody>();
    steps(1);
    body->addForceAtPosition({0, 0, 60}, {1, 0, 0});  // pushes the right side forward
    steps(1);
    // The arm (1, 0, 0) crossed with the force (0, 0, 60) is a torque of -60 about Y. A 6 kg cube
    // with 2 m sides has an inertia of 4 kg·m², so one step gives about -0.3 rad/s.
    EXPECT_LT(body->angularVelocity().y, -0.1f) << "turns left seen from above";
    Vec3 edge = body->pointVelocity({1, 0, 0});
    // Spin adds nothing at the centre of mass, so the difference from the edge is due to rotation
    // alone.
    Vec3 centre = body->pointVelocity(body->worldCenterOfMass());
    EXPECT_GT(edge.z, centre.z);
    body->setAngularVelocity(Vec3::zero());
    body->addTorque({0, 2, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(body->angularVelocity().y, 2.0f, 1e-5f);
}

TEST_F(RigidBodyTest, CentreOfMassOffsetMakesALeaningBoxFallToThatSide) {
    addGround();
    GameObject& box = addBox("Box", {0, 1.0f, 0}, {0.4f, 2.0f, 0.4f}, 10.0f);
    auto* body = box.getComponent<RigidBody>();
    // The base reaches 0.2 m to either side, so a mass 0.3 m out has no support beneath it and
    // gravity tips the box towards +X.
    body->setCenterOfMass({0.3f, 0.9f, 0});  // outside its 0.4 m base
    EXPECT_EQ(body->centerOfMass(), (Vec3{0.3f, 0.9f, 0}));
    steps(150);
    // An up vector with x above 0.5 means a lean of more than 30 degrees.
    EXPECT_GT(box.transform().up().x, 0.5f) << "a top-heavy post tips towards its mass";
    EXPECT_GT(box.transform().position().x, 0.3f);
}

TEST_F(RigidBodyTest, KinematicBodyFollowsItsTransformAndPushesOthers) {
    addGround();
    GameObject& pusher = addBox("Pusher", {-2, 0.5f, 0}, {1, 1, 1}, 100.0f);
    pusher.getComponent<RigidBody>()->isKinematic = true;
    GameObject& crate = addBox("Crate", {0, 0.5f, 0}, {1, 1, 1}, 5.0f);
    steps(5);
    for (int i = 0; i < 100; ++i) {
        // 100 moves of 0.03 m take the pusher from x = -2 to x = 1. Its front face ends at 1.5,
        // which puts a crate pushed squarely ahead of it near x = 2.
        pusher.transform().translate({0.03f, 0, 0});
        steps(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-4f) << "gravity does not move it";
    EXPECT_GT(crate.transform().position().x, 1.4f) << "the crate was pushed along";
}

TEST_F(RigidBodyTest, MovingTheObjectOrTeleportingMovesTheBody) {
    physics.setGravity(Vec3::zero());
    GameObject& box = addBox("Box", {0, 0, 0}, {1, 1, 1}, 1.0f);
    auto* body = box.getComponent<RigidBody>();
    body->setVelocity({1, 0, 0});
    steps(1);
    box.transform().setPosition({10, 0, 0});
    steps(1);
    // One step at the kept 1 m/s adds 0.02 m to the new position.
    EXPECT_NEAR(box.transform().position().x, 10.02f, 1e-4f) << "moved, and kept its velocity";
    body->teleport({0, 5, 0}, Quat::euler(0, 90, 0));
    RaycastHit hit;  // at once, before the next step
    // Until the teleport the box lay around y = 0, so a ray at y = 5 can hit it only if queries
    // already see the new pose.
    EXPECT_TRUE(physics.raycast({-5, 5, 0}, {1, 0, 0}, 10.0f, hit));
    steps(1);
    EXPECT_NEAR(box.transform().position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(box.transform().eulerAngles().y, 90.0f, 0.01f);
}

TEST_F(RigidBodyTest, DisabledBodyLeavesTheSimulationAndComesBack) {
    addGround();
    GameObject& box = addBox("Box", {0, 3, 0}, {1, 1, 1}, 1.0f);
    steps(1);
    box.setActive(false);
    float y = box.transform().position().y;
    steps(20);
    // Exact equality is intended: an inactive body must not be moved at all.
    EXPECT_EQ(box.transform().position().y, y);
    box.setActive(true);
    steps(20);
    // 20 steps are 0.4 s, a free fall of nearly 0.8 m from rest.
    EXPECT_LT(box.transform().position().y, y - 0.5f);
}

TEST_F(RigidBodyTest, GravityCanBeChangedOrSwitchedOffPerBody) {
    EXPECT_EQ(physics.gravity(), (Vec3{0, -9.81f, 0}));
    GameObject& a = addBox("A", {0, 10, 0}, {1, 1, 1}, 1.0f);
    GameObject& b = addBox("B", {5, 10, 0}, {1, 1, 1}, 1.0f);
    b.getComponent<RigidBody>()->useGravity = false;
    physics.setGravity({0, -2, 0});
    steps(50);
    // 50 steps are one second, so 2 m/s² gives 2 m/s.
    EXPECT_NEAR(a.getComponent<RigidBody>()->velocity().y, -2.0f, 1e-3f);
    EXPECT_EQ(b.transform().position().y, 10.0f);
}

TEST_F(RigidBodyTest, FrozenTimeFreezesTheSimulation) {
    GameObject& box = addBox("Box", {0, 10, 0}, {1, 1, 1}, 1.0f);
    // The box is already falling when time stops, so the freeze has to hold a body that has
    // velocity.
    steps(5);
    world.time().timeScale = 0.0f;
    Vec3 frozen = box.transform().position();
    steps(50);
    EXPECT_EQ(box.transform().position(), frozen);
}

TEST_F(RigidBodyTest, SceneChangeDropsEveryBodyCleanly) {
    addGround();
    addBox("Box", {0, 3, 0}, {1, 1, 1}, 1.0f);
    addCar({4, 0.6f, 0});
    steps(5);
    // The new scene creates no ground, so a plane left over from the old scene would show up by
    // holding the box.
    world.scenes().registerScene(7, "Next", [](Scene& scene) {
        GameObject& box = scene.createObject("Other");
        box.addComponent<BoxCollider>();
        box.addComponent<RigidBody>();
    });
    world.scenes().load(7);
    steps(30);
    GameObject* other = world.scene().find("Other");
    ASSERT_NE(other, nullptr);
    EXPECT_LT(other->transform().position().y, -0.5f) << "the new scene simulates on its own";
}

}  // namespace

namespace {

class SleepTest : public PhysicsFixture {};

// Resting props cost nothing once asleep, but a car must answer its wheels after any rest.
TEST_F(SleepTest, ARestingPropSleepsAndWakesWhenTheGameMovesIt) {
    addGround();
    GameObject& cone = addBox("Cone", {0, 0.4f, 0}, {0.3f, 0.7f, 0.3f}, 3.0f);
    auto* body = cone.getComponent<RigidBody>();
    // Six seconds give the cone time to settle and go to sleep.
    steps(300);
    const Vec3 rest = cone.transform().position();
    body->setVelocity({0, 0, 2});
    steps(10);
    // Without friction, 2 m/s for 0.2 s would be 0.4 m; half of that is asked for.
    EXPECT_GT(cone.transform().position().z, rest.z + 0.2f) << "a slept body still answers";
}

TEST_F(SleepTest, ACarParkedForLongStillDrivesOff) {
    addGround();
    TestCar car = addCar({0, 0.6f, 0});
    steps(500);
    const float z = car.position().z;
    // This writes the wheels' torque fields and calls nothing on the body, so the simulation
    // itself has to notice the change.
    car.setMotor(400.0f);
    steps(50);
    EXPECT_GT(car.position().z, z + 0.5f);
}

TEST_F(SleepTest, ASleepingPropWakesWhenACarHitsIt) {
    addGround();
    GameObject& cone = addBox("Cone", {0, 0.35f, 8}, {0.3f, 0.7f, 0.3f}, 3.0f);
    steps(300);
    // The car is added after the cone's six seconds of rest, so nothing disturbs the cone before
    // the hit.
    TestCar car = addCar({0, 0.6f, 0});
    car.setMotor(600.0f);
    steps(150);
    EXPECT_GT(distance(cone.transform().position(), Vec3{0, 0.35f, 8}), 0.5f) << "knocked away";
}

}  // namespace
