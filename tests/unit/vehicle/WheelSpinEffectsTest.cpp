/*
 * Checks what the player hears and sees of a driven car: tyre smoke, skid trails, skid sounds and
 * the engine note. The tests set torque and traction control directly on the car, hold the gas
 * through the driver, let the physics run and then read the wheel effects and audio sources.
 * Everything is read after drive has let the car settle, so the first readings are those of a
 * standing car.
 */
#include <gtest/gtest.h>

#include "engine/core/audio/AudioSource.h"
#include "unit/vehicle/DriveTestGround.h"
#include "vehicle/CarEngineSound.h"
#include "vehicle/WheelEffects.h"

namespace {

class WheelSpinEffects : public DriveTestGround {
  protected:
    WheelEffects& effects(int i) const { return *car->m_WheelEffects[i]; }
    // Counts what the effects report about themselves; the first test compares it with the audio
    // sources.
    int skidSoundsPlaying() const {
        int playing = 0;
        for (int i = 0; i < 4; ++i) playing += effects(i).skidSoundPlaying() ? 1 : 0;
        return playing;
    }
};

TEST_F(WheelSpinEffects, SpinningRearWheelsSmokeAndOneSkidSoundPlays) {
    drive(3);  // rear-wheel drive
    // With traction control at 0 and the torque already at its full total, the driven wheels break
    // loose within the half second. Wheels 2 and 3 are the rear pair.
    car->m_TractionControl = 0.0f;
    car->m_CurrentTorque = car->m_FullTorqueOverAllWheels;
    world.keys().setInt("Sport", 1);
    driver->gas(1.0f);
    run(0.5f);
    EXPECT_GT(effects(2).smokePuffs(), 0);
    EXPECT_GT(effects(3).smokePuffs(), 0);
    EXPECT_TRUE(effects(2).skidTrailActive());
    EXPECT_EQ(effects(0).smokePuffs(), 0) << "the front wheels roll";
    EXPECT_EQ(effects(1).smokePuffs(), 0);
    EXPECT_EQ(skidSoundsPlaying(), 1) << "one skid sound at a time";
    // Asks the audio sources directly, so an effect that reports silence while its source plays on
    // is noticed.
    int sources = 0;
    for (int i = 0; i < 4; ++i) sources += effects(i).skidSound->isPlaying() ? 1 : 0;
    EXPECT_EQ(sources, 1);

    // Rolling freely the tyres grip again: the sound stops and the trails end.
    driver->release();
    // release also leaves the brakes off, so the wheels can roll instead of locking and skidding
    // anew.
    run(2.0f);
    EXPECT_EQ(skidSoundsPlaying(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(effects(i).skidTrailActive()) << "wheel " << i;
}

TEST_F(WheelSpinEffects, TractionControlCutsTorqueWhileTheDrivenWheelsSpin) {
    drive(3);
    car->m_TractionControl = 1.0f;
    car->m_CurrentTorque = car->m_FullTorqueOverAllWheels;
    world.keys().setInt("Sport", 1);
    driver->gas(1.0f);
    // No step has run since the torque was set to the full total, so this is the ceiling and a
    // lower value later is a real cut.
    const float before = car->m_CurrentTorque;
    run(0.5f);
    EXPECT_LT(car->m_CurrentTorque, before);
}

TEST_F(WheelSpinEffects, EngineNoteRisesWithTheRevsAndGrowsLouderWithTheGas) {
    drive(0);
    auto* sound = world.scene().find("EngineSound")->getComponent<CarEngineSound>();
    ASSERT_NE(sound, nullptr);
    engine::AudioSource& note = *sound->engineSound;
    EXPECT_TRUE(note.isPlaying());
    // Copied as numbers because note refers to the live source, whose pitch and volume change as
    // the car runs.
    const float idlePitch = note.pitch;
    const float idleVolume = note.volume;
    driver->gas(1.0f);
    run(1.5f);
    EXPECT_GT(note.pitch, idlePitch + 0.3f);
    EXPECT_GT(note.volume, idleVolume);
    const float underGas = note.volume;
    driver->release();
    // Just one step, 0.02 s: a longer wait would let the revs fall and mix their effect into the
    // volume.
    step();
    EXPECT_LT(note.volume, underGas) << "gas released: quieter at about the same revs";
}

}  // namespace

namespace {

// In the windowed game a source without a clip is silent: every car sound needs its clip.
TEST_F(WheelSpinEffects, EveryCarSoundHasItsClip) {
    drive(0);
    // The pointers are asserted because the next checks dereference them; the clips are only
    // expected, so one run reports each missing clip.
    ASSERT_NE(car->pops, nullptr);
    ASSERT_NE(car->NeutralRev, nullptr);
    EXPECT_NE(car->pops->clip, nullptr);
    EXPECT_NE(car->NeutralRev->clip, nullptr);
    auto* sound = world.scene().find("EngineSound")->getComponent<CarEngineSound>();
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(sound->engineSound->clip, nullptr);
    EXPECT_TRUE(sound->engineSound->loop);
    for (WheelEffects* effects : car->m_WheelEffects) {
        ASSERT_NE(effects, nullptr);
        EXPECT_NE(effects->skidSound->clip, nullptr);
        EXPECT_TRUE(effects->skidSound->loop);
    }
}

}  // namespace
