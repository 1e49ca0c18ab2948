/*
 * Checks how a particle emitter fills, ages and empties its pool. A fixture builds a world with
 * one object at (1, 2, 3) carrying an emitter whose particles live half a second; tests then call
 * emit directly or let frames run. The expected numbers rest on a fixed frame step of 0.02 s, so
 * frame counts stand for exact times.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/render/ParticleEmitter.h"

using namespace engine;

namespace {

class ParticleEmitterTest : public ::testing::Test {
  protected:
    ParticleEmitterTest() {
        world.log().setEcho(false);
        object.transform().setPosition({1, 2, 3});
        emitter.lifetime = 0.5f;
    }
    // Declaration order matters: the object comes from the world and the emitter from the object,
    // and all three exist before the constructor body uses them.
    World world;
    GameObject& object = world.scene().createObject("exhaust");
    ParticleEmitter& emitter = object.addComponent<ParticleEmitter>();
};

TEST_F(ParticleEmitterTest, BurstStartsAtTheObjectEvenWhenNotEmitting) {
    emitter.emit(5);
    ASSERT_EQ(emitter.particles().size(), 5u);
    for (const Particle& p : emitter.particles()) EXPECT_EQ(p.position, (Vec3{1, 2, 3}));
    world.runFrames(1);
    EXPECT_EQ(emitter.particles().size(), 5u) << "a stopped emitter adds nothing by itself";
}

TEST_F(ParticleEmitterTest, NeverHoldsMoreThanItsMaximum) {
    emitter.maxParticles = 8;
    emitter.emit(20);
    EXPECT_EQ(emitter.particles().size(), 8u);
}

TEST_F(ParticleEmitterTest, EmitsAtItsRateCarryingFractions) {
    struct Case {
        float rate;
        int frames;
        size_t expected;
    };
    // Seconds run times rate, rounded down: 25 frames are 0.5 s, so rate 10 gives 5 and rate 25
    // gives 12.5, hence 12; 20 frames at rate 50 give 20.
    for (Case c : {Case{10, 25, 5}, Case{25, 25, 12}, Case{50, 20, 20}}) {
        emitter.clear();
        emitter.rate = c.rate;
        // Far longer than any run here, so no particle dies and the count equals the number
        // emitted.
        emitter.lifetime = 100;
        emitter.emitting = true;
        world.runFrames(c.frames);
        emitter.emitting = false;
        world.runFrames(1);  // stopping drops the fraction owed
        EXPECT_EQ(emitter.particles().size(), c.expected) << "rate " << c.rate;
    }
}

TEST_F(ParticleEmitterTest, ParticlesFadeAwayAfterTheirLifetime) {
    emitter.startColor = {1, 1, 1, 1};
    emitter.endColor = {1, 1, 1, 0};
    emitter.emit(3);
    world.runFrames(12);  // 0.24 s of 0.5
    ASSERT_EQ(emitter.particles().size(), 3u);
    EXPECT_NEAR(emitter.colorOf(emitter.particles()[0]).a, 1.0f - 0.24f / 0.5f, 1e-4f);
    // 25 frames in total make 0.5 s, the full lifetime.
    world.runFrames(13);
    EXPECT_TRUE(emitter.particles().empty());
}

TEST_F(ParticleEmitterTest, FrozenTimeFreezesTheParticles) {
    emitter.emitting = true;
    emitter.emit(1);
    world.time().timeScale = 0.0f;
    world.runFrames(50);
    ASSERT_EQ(emitter.particles().size(), 1u);
    EXPECT_FLOAT_EQ(emitter.particles()[0].age, 0.0f);
}

TEST_F(ParticleEmitterTest, LeavesAlongTheObjectsOwnDirection) {
    object.transform().setRotation(Quat::angleAxis(90, Vec3::up()));  // +Z now points at +X
    emitter.direction = Vec3::forward();
    emitter.spread = 0;
    emitter.speed = 2;
    emitter.emit(1);
    Vec3 v = emitter.particles()[0].velocity;
    EXPECT_NEAR(v.x, 2.0f, 1e-5f);
    EXPECT_NEAR(v.z, 0.0f, 1e-5f);
    world.runFrames(5);
    EXPECT_NEAR(emitter.particles()[0].position.x, 1.0f + 2.0f * 0.1f, 1e-4f);
}

TEST_F(ParticleEmitterTest, HidingTheObjectClearsItsParticles) {
    world.runFrames(1);
    emitter.emit(4);
    // No frame runs before the check, so the particles must go during setActive itself.
    object.setActive(false);
    EXPECT_TRUE(emitter.particles().empty());
}

TEST_F(ParticleEmitterTest, LeavesTheGamesRandomNumbersAlone) {
    World reference;
    // Both worlds must begin with the same random sequence; the next draw matches only if emitting
    // took nothing from it.
    reference.runFrames(1);
    emitter.emitting = true;
    emitter.emit(10);
    world.runFrames(10);
    EXPECT_EQ(world.random().range(0, 1000000), reference.random().range(0, 1000000));
}

}  // namespace
