/*
 * Measures collider shapes from outside by casting rays at them and by letting a body come to rest
 * on them. Objects are set up first and then stepped, because the shapes are there to be hit once
 * the scene has started.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using namespace physics_test;

namespace {

class ColliderShapeTest : public PhysicsFixture {
  protected:
    // Distance from a point outside the shapes to the first surface along a direction.
    float reach(Vec3 from, Vec3 direction) {
        RaycastHit hit;
        EXPECT_TRUE(physics.raycast(from, direction, 100.0f, hit));
        return hit.distance;
    }
};

TEST_F(ColliderShapeTest, ShapesHaveTheirSizeCentreAndScale) {
    // The three objects stand 10 m apart, so each ray can meet just one of them.
    GameObject& box = world.scene().createObject("Box");
    box.transform().setPosition({0, 0, 0});
    box.transform().setLocalScale({2, 1, 1});
    auto& b = box.addComponent<BoxCollider>();
    b.size = {1, 2, 3};
    b.center = {0, 1, 0};

    GameObject& ball = world.scene().createObject("Ball");
    ball.transform().setPosition({10, 0, 0});
    ball.transform().setLocalScale({1, 3, 1});
    ball.addComponent<SphereCollider>().radius = 0.5f;

    GameObject& pill = world.scene().createObject("Pill");
    pill.transform().setPosition({20, 0, 0});
    auto& c = pill.addComponent<CapsuleCollider>();
    c.radius = 0.5f;
    c.height = 4.0f;
    c.direction = 2;  // lies along Z
    steps(1);

    // The ray runs at y = 1, through the raised centre. Half of 1 m × 2 is 1 m, which leaves 9 of
    // the 10 m.
    EXPECT_NEAR(reach({-10, 1, 0}, Vec3::right()), 10 - 1.0f, 1e-3f) << "x: 1 m × scale 2";
    EXPECT_NEAR(reach({0, 10, 0}, -Vec3::up()), 10 - 2.0f, 1e-3f) << "centre raised by 1";
    // A sphere can't be stretched, so the largest scale counts: 0.5 × 3 = 1.5 m.
    EXPECT_NEAR(reach({10, 10, 0}, -Vec3::up()), 10 - 1.5f, 1e-3f) << "radius × largest scale";
    // The height includes the round ends, so the capsule reaches 4 / 2 = 2 m from its centre.
    EXPECT_NEAR(reach({20, 0, -10}, Vec3::forward()), 10 - 2.0f, 1e-3f) << "full capsule length";
    // At z = 1.5 the straight part ends (2 - 0.5), so the full radius must still be there.
    EXPECT_NEAR(reach({20, 10, 1.5f}, -Vec3::up()), 10 - 0.5f, 1e-3f);
}

TEST_F(ColliderShapeTest, CollidersOnChildObjectsMoveWithTheBody) {
    addGround();
    GameObject& cart = world.scene().createObject("Cart");
    cart.transform().setPosition({0, 2, 0});
    cart.addComponent<RigidBody>().mass = 50.0f;
    // Two feet on child objects, no collider on the body's own object.
    for (float x : {-1.0f, 1.0f}) {
        GameObject& foot = world.scene().createObject("Foot", &cart);
        foot.transform().setLocalPosition({x, -0.25f, 0});
        foot.addComponent<BoxCollider>().size = {0.5f, 0.5f, 2};
    }
    steps(150);
    // The feet's undersides are 0.25 + 0.25 = 0.5 m below the cart's origin, which is therefore
    // its resting height.
    EXPECT_NEAR(cart.transform().position().y, 0.5f, 0.02f) << "stands on its feet";
    EXPECT_NEAR(cart.getComponent<RigidBody>()->centerOfMass().y, -0.25f, 1e-4f)
        << "mass centred on the colliders";
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({1, 5, 0}, -Vec3::up(), 10.0f, hit));
    // The ray reports the child that owns the collider, here the second foot at x = 1, and not the
    // cart with the body.
    EXPECT_EQ(hit.object, cart.children()[1]);
}

TEST_F(ColliderShapeTest, ColliderDataThatMakesNoShapeIsRefusedWithAMessage) {
    GameObject& flat = world.scene().createObject("Flat");
    // One side of zero is enough to refuse the box, and the ray below then finds nothing there.
    flat.addComponent<BoxCollider>().size = {1, 0, 1};
    steps(1);
    EXPECT_TRUE(world.log().contains("Collider on 'Flat' ignored: box size must be positive"));
    RaycastHit hit;
    EXPECT_FALSE(physics.raycast({0, 5, 0}, -Vec3::up(), 10.0f, hit));
}

}  // namespace
