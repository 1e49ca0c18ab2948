/*
 * Checks camera shake in three layers: a smooth seeded noise curve, a single shake that fades in
 * and out, and the component that adds running shakes to a camera's local pose. Time moves only
 * through update() on a bare shake or through world frames for the component. Several tests pair
 * an upper bound with a minimum swing, because a shake that never moves would pass the bound
 * alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/CameraShake.h"
#include "engine/core/CameraShaker.h"
#include "engine/core/GradientNoise.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;

// Takes the largest of the six absolute offsets, so 0 means that neither position nor rotation is
// moved on any axis.
float largestSwing(const ShakeOffset& o) {
    return std::max({std::abs(o.position.x), std::abs(o.position.y), std::abs(o.position.z),
                     std::abs(o.rotation.x), std::abs(o.rotation.y), std::abs(o.rotation.z)});
}

TEST(GradientNoiseTest, IsZeroOnTheLatticeAndSmoothBetween) {
    GradientNoise noise(7);
    float previous = noise.sample(0.0f);
    float biggest = 0.0f;
    for (int i = 1; i <= 4000; ++i) {
        // Multiplying the index instead of adding up 0.005 keeps rounding errors from growing over
        // the 4000 samples, which cover 0 to 20.
        float x = static_cast<float>(i) * 0.005f;
        float v = noise.sample(x);
        EXPECT_LE(std::abs(v - previous), 0.05f) << "a jump at x = " << x;
        EXPECT_LE(std::abs(v), 1.0f);
        biggest = std::max(biggest, std::abs(v));
        previous = v;
    }
    EXPECT_GT(biggest, 0.3f) << "the curve actually moves";
    // Whole numbers are the lattice points; the negative ones check that the curve also holds left
    // of zero.
    for (int i = -3; i < 20; ++i) EXPECT_FLOAT_EQ(noise.sample(static_cast<float>(i)), 0.0f);
}

TEST(GradientNoiseTest, TheSeedChoosesTheCurve) {
    GradientNoise a(1), b(1), c(2);
    // 3.3 lies between lattice points. At a whole number both seeds would give 0 and could not be
    // told apart.
    EXPECT_EQ(a.sample(3.3f), b.sample(3.3f));
    EXPECT_NE(a.sample(3.3f), c.sample(3.3f));
}

TEST(CameraShakeTest, FadesInThenOutAndEnds) {
    Random random;
    // The fade-in takes 0.1 seconds and the fade-out 1.0, so the shake lasts 1.1 seconds in all.
    CameraShake shake(4.0f, 4.0f, 0.1f, 1.0f, random);
    EXPECT_FLOAT_EQ(shake.strength(), 0.0f);
    EXPECT_EQ(largestSwing(shake.current()), 0.0f) << "still before the fade-in";

    // 0.05 of the 0.1 second fade-in gives strength 0.5.
    shake.update(0.05f);
    EXPECT_NEAR(shake.strength(), 0.5f, 1e-5f);
    shake.update(0.05f);
    EXPECT_NEAR(shake.strength(), 1.0f, 1e-5f) << "peak at the end of the fade-in";
    shake.update(0.5f);
    EXPECT_NEAR(shake.strength(), 0.5f, 1e-5f) << "half-way through the fade-out";
    EXPECT_FALSE(shake.finished());
    ShakeOffset last = shake.update(0.5f);
    EXPECT_TRUE(shake.finished());
    EXPECT_EQ(largestSwing(last), 0.0f);
}

TEST(CameraShakeTest, SwingsSmoothlyWithinMagnitudeTimesInfluence) {
    Random random(99);
    CameraShake shake(4.0f, 4.0f, 0.1f, 1.0f, random);
    ShakeOffset previous = shake.current();
    float biggest = 0.0f;
    // At 0.02 seconds per update the 1.1 second shake ends after about 55 rounds.
    while (!shake.finished()) {
        ShakeOffset now = shake.update(kFrame);
        // The noise stays within 1 and the strength within 1, so magnitude times influence is the
        // limit on each axis.
        EXPECT_LE(std::abs(now.position.x), 4.0f * shake.positionInfluence.x);
        EXPECT_LE(std::abs(now.rotation.y), 4.0f * shake.rotationInfluence.y);
        // A random jump could move a full swing in one frame; smooth noise moves a fraction.
        EXPECT_LE(std::abs(now.rotation.x - previous.rotation.x), 1.2f);
        biggest = std::max(biggest, largestSwing(now));
        previous = now;
    }
    EXPECT_GT(biggest, 0.5f) << "a magnitude-4 shake visibly turns the camera";
}

TEST(CameraShakeTest, TheEngineSeedMakesItRepeatable) {
    Random a(5), b(5), c(6);
    CameraShake first(4, 4, 0.1f, 1, a), same(4, 4, 0.1f, 1, b), other(4, 4, 0.1f, 1, c);
    // Ten frames are 0.2 seconds, early in the fade-out with strength near 0.9, so the compared
    // rotations are not both faded to zero.
    for (int i = 0; i < 10; ++i) {
        first.update(kFrame);
        same.update(kFrame);
        other.update(kFrame);
    }
    EXPECT_EQ(first.current().rotation, same.current().rotation);
    EXPECT_NE(first.current().rotation, other.current().rotation);
}

// Puts a camera under a rig with a local pose that is not zero, so returning to rest can be told
// from resetting to the origin.
class CameraShakerTest : public ::testing::Test {
  protected:
    CameraShakerTest() {
        world.log().setEcho(false);
        rig = &world.scene().createObject("rig");
        camera = &world.scene().createObject("camera", rig);
        camera->transform().setLocalPosition({0, 2, -5});
        camera->transform().setLocalRotation(Quat::euler(10, 0, 0));
        shaker = &camera->addComponent<CameraShaker>();
        world.runFrames(1);
    }
    World world;
    GameObject* rig = nullptr;
    GameObject* camera = nullptr;
    CameraShaker* shaker = nullptr;
};

TEST_F(CameraShakerTest, OffsetsTheLocalPoseAndComesBackToRest) {
    const Vec3 rest = camera->transform().localPosition();
    const Quat restRot = camera->transform().localRotation();
    shaker->shakeOnce(4, 4, 0.1f, 1.0f);
    EXPECT_EQ(CameraShaker::find(world.scene()), shaker);

    world.runFrames(10);
    EXPECT_TRUE(shaker->shaking());
    EXPECT_GT(distance(camera->transform().localPosition(), rest), 1e-3f);
    EXPECT_GT(angleBetween(camera->transform().localRotation(), restRot), 0.05f);

    rig->transform().setPosition({100, 0, 0});  // the rig moves freely: the offset is local
    // Together with the first 10 frames this outlasts the 1.1 second shake.
    world.runFrames(60);
    EXPECT_FALSE(shaker->shaking());
    EXPECT_NEAR(distance(camera->transform().localPosition(), rest), 0.0f, 1e-6f);
    EXPECT_NEAR(angleBetween(camera->transform().localRotation(), restRot), 0.0f, 0.01f);
}

TEST_F(CameraShakerTest, OverlappingShakesAddUpAndEachEndsOnItsOwn) {
    shaker->shakeOnce(1, 4, 0.0f, 0.2f);
    shaker->shakeOnce(1, 4, 0.0f, 1.0f);
    // Long enough to finish the 0.2 second shake but not the 1 second one, so exactly one is left.
    world.runFrames(12);
    EXPECT_EQ(shaker->shakes().size(), 1u);
    world.runFrames(40);
    EXPECT_FALSE(shaker->shaking());
}

TEST_F(CameraShakerTest, FrozenTimeHoldsTheShakeAndAnInactiveCameraIsNotFound) {
    shaker->shakeOnce(4, 4, 0.1f, 1.0f);
    world.runFrames(5);
    world.time().timeScale = 0.0f;
    Vec3 held = camera->transform().localPosition();
    // These frames would outlast the shake if time were running; with a time scale of 0 it neither
    // advances nor ends.
    world.runFrames(100);
    EXPECT_TRUE(shaker->shaking());
    EXPECT_EQ(camera->transform().localPosition(), held);

    Vec3 rest = shaker->restPosition();
    // No frame runs before the next check, so switching the camera off must itself restore the
    // pose.
    camera->setActive(false);
    EXPECT_EQ(camera->transform().localPosition(), rest) << "a hidden camera drops its shake";
    EXPECT_EQ(CameraShaker::find(world.scene()), nullptr);
}

}  // namespace
