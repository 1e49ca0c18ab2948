/*
 * Runs the day clock and the street lamps in a World without a window and checks what they leave
 * in the key store, the sun's light and the render settings. Both fixtures meet at the "TimeOfDay"
 * key: the clock restores its hour from it and writes it back as time passes, and the lamp reads
 * it to decide between night and day. Clock tests mostly get their scene from level(), which loads
 * it and runs the frames it needs to start. Lamp tests write the hour themselves, so no clock runs
 * beside them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/RenderSettings.h"
#include "instruments/LightingManager.h"
#include "instruments/LightingPreset.h"
#include "instruments/StreetLight.h"

using namespace engine;

namespace {

constexpr Color kNight{0.02f, 0.02f, 0.1f, 1};
constexpr Color kNoon{1, 1, 0.9f, 1};

std::shared_ptr<LightingPreset> dayColours() {
    auto preset = std::make_shared<LightingPreset>();
    // Midnight has a key at both ends, so the colour does not jump when the day wraps from 1 to 0.
    // A quarter of the way lies halfway between two keys: red is (0.02 + 1) / 2 = 0.51.
    preset->AmbientColor.setKeys({{kNight, 0.0f}, {kNoon, 0.5f}, {kNight, 1.0f}});
    preset->DirectionalColor.setKeys({{kNight, 0.0f}, {kNoon, 0.5f}, {kNight, 1.0f}});
    return preset;
}

class DayNightTest : public ::testing::Test {
  protected:
    DayNightTest() { world.log().setEcho(false); }

    // A level with a cycle of `hoursPerSecond`, started at `startHour` unless a time is stored.
    LightingManager& level(float hoursPerSecond, int startHour = 8, bool fresh = false) {
        // The world keeps this builder, so the arguments are captured by value. Each call
        // registers index 3 again with its own settings, and the next load must build from those.
        world.scenes().registerScene(3, "city", [=, this](Scene& s) {
            GameObject& sun = s.createObject("Sun");
            auto& light = sun.addComponent<Light>(LightType::Directional);
            auto& clock = s.createObject("Lighting").addComponent<LightingManager>();
            clock.DirectionalLight = &light;
            clock.Preset = dayColours();
            clock.TimeSpeed = hoursPerSecond;
            clock.TimeSet = startHour;
            clock.ResTime = fresh;
        });
        world.scenes().load(3);
        world.frame(0.02f);  // the level replaces the last one at the end of this frame
        world.frame(0.0f);   // its start, and a frame in which no time passes
        // The clock belongs to the loaded scene. Another call to level() replaces that scene, so a
        // reference from an earlier call must not be used afterwards.
        return *world.scene().findComponent<LightingManager>();
    }
    // Hours carry their fraction, so half past nine in the evening is 21.5 here while
    // storedMinutes() gives 30.
    float storedHour() { return world.keys().getFloat("TimeOfDay"); }
    float storedMinutes() { return world.keys().getFloat("MinutesOfDay"); }

    World world;
};

TEST_F(DayNightTest, TheFirstLevelEverStartsAtTheSetHourAndTheNextGoesOnFromTheStoredTime) {
    LightingManager& clock = level(0.5f, 21);
    EXPECT_FLOAT_EQ(clock.TimeOfDay, 21.0f);
    world.runSeconds(1.0f);  // half an hour
    EXPECT_NEAR(storedHour(), 21.5f, 1e-3f);
    EXPECT_NEAR(storedMinutes(), 30.0f, 0.05f);

    // The level being left still counts its last frame: 0.01 h, 0.6 minutes.
    LightingManager& next = level(0.5f, 8);
    EXPECT_NEAR(next.TimeOfDay, 21.51f, 1e-3f) << "goes on from 21:30, not from the set hour";
    EXPECT_NEAR(next.MinutesOfDay, 30.6f, 0.05f);

    // The stored hour is past 21:30 by now, yet ResTime makes the clock take TimeSet instead.
    LightingManager& fresh = level(0.5f, 8, true);
    EXPECT_FLOAT_EQ(fresh.TimeOfDay, 8.0f) << "a fresh start forgets the stored clock";
}

TEST_F(DayNightTest, AStoredMidnightRestartsAtTheSetHour) {
    world.keys().setFloat("TimeOfDay", 0.0f);
    world.keys().setFloat("MinutesOfDay", 0.0f);
    // A stored hour of zero counts as no stored time, so the set hour 14 wins over midnight.
    EXPECT_FLOAT_EQ(level(0.1f, 14).TimeOfDay, 14.0f);
}

TEST_F(DayNightTest, HoursAndMinutesWrapOnTheirOwnAtMidnightAndAtTheFullHour) {
    // One frame of 0.02 h takes 23.99 to 24.01, which wraps to 0.01. The minutes go from 59.4 to
    // 60.6 and wrap to 0.6 by their own counter.
    world.keys().setFloat("TimeOfDay", 23.99f);
    world.keys().setFloat("MinutesOfDay", 59.4f);
    LightingManager& clock = level(1.0f);  // one hour a second: 1.2 minutes a frame
    world.frame(0.02f);
    // The hour must end strictly above zero, because an exact zero in the store would send the
    // next level back to its set hour.
    EXPECT_GT(clock.TimeOfDay, 0.0f);
    EXPECT_LT(clock.TimeOfDay, 0.02f) << "just above midnight";
    EXPECT_NEAR(clock.MinutesOfDay, 59.4f + 1.2f - 60.0f, 1e-3f);
    EXPECT_FLOAT_EQ(storedHour(), clock.TimeOfDay);
}

TEST_F(DayNightTest, TheSunTurnsAndTakesItsColourWithTheTimeOfDay) {
    // With a speed of zero the frames run by level() do not move the time, and the test sets each
    // part of the day directly through UpdateLighting().
    LightingManager& clock = level(0.0f);
    Light& sun = *world.scene().find("Sun")->getComponent<Light>();
    struct Case {
        float percent;
        // Just the y component is compared, so {0, 0, 0} stands for a level direction and not for
        // a real forward vector.
        Vec3 forward;
    };
    // Pointing up from below the horizon at midnight, level at 06:00, straight down at noon.
    for (Case c : {Case{0.0f, {0, 1, 0}}, Case{0.25f, {0, 0, 0}}, Case{0.5f, {0, -1, 0}}}) {
        clock.UpdateLighting(c.percent);
        EXPECT_NEAR(sun.transform().forward().y, c.forward.y, 1e-4f) << c.percent;
        // The time of day changes the pitch alone; the heading stays at 170 degrees even when the
        // sun points straight up or down.
        EXPECT_NEAR(sun.transform().localEulerAngles().y, 170.0f, 1e-2f);
    }
    clock.UpdateLighting(0.5f);
    // Half the day falls exactly on a gradient key, so the colours can be compared without a
    // tolerance.
    EXPECT_EQ(sun.color, kNoon);
    EXPECT_EQ(renderSettings(world).ambientColor, kNoon);
    clock.UpdateLighting(0.25f);
    EXPECT_NEAR(renderSettings(world).ambientColor.r, (kNight.r + kNoon.r) / 2, 1e-5f);
}

TEST_F(DayNightTest, WithoutAPresetTheClockStands) {
    world.keys().setFloat("TimeOfDay", 10.0f);
    // Built by hand and not through level(), because that helper assigns a preset. At one hour a
    // second a running clock would reach 11 within the second below.
    auto& clock = world.scene().createObject("Lighting").addComponent<LightingManager>();
    clock.TimeSpeed = 1.0f;
    world.runSeconds(1.0f);
    EXPECT_FLOAT_EQ(clock.TimeOfDay, 10.0f);
    EXPECT_FLOAT_EQ(storedHour(), 10.0f);
}

// Holds one lamp in the world's initial scene. The member order matters: lamp is created from
// world, and the constructor body then uses both.
class StreetLightTest : public ::testing::Test {
  protected:
    StreetLightTest() {
        lamp.Lamp = &lamp.gameObject().addComponent<Light>(LightType::Point);
        lamp.Lamp->intensity = 0.0f;
        // The target lies between two tenths on purpose: ten steps from dark give 1.0, still below
        // 1.05, so an eleventh step goes to 1.1.
        lamp.intensity = 1.05f;
    }
    // Frames until the lamp stops changing, at this hour.
    int framesToSettle(float hour) {
        world.keys().setFloat("TimeOfDay", hour);
        for (int frames = 0; frames < 100; ++frames) {
            float before = lamp.Lamp->intensity;
            world.frame(0.02f);
            // The frame that changes nothing is not counted, so the result is the number of steps
            // taken. A lamp still changing after 100 frames gives -1.
            if (lamp.Lamp->intensity == before) return frames;
        }
        return -1;
    }

    World world;
    StreetLight& lamp = world.scene().createObject("Lamp").addComponent<StreetLight>();
};

TEST_F(StreetLightTest, FadesInATenthPerFrameAtNightAndOutByDay) {
    EXPECT_EQ(framesToSettle(22.0f), 11);
    EXPECT_NEAR(lamp.Lamp->intensity, 1.1f, 1e-5f) << "the last step may overshoot";
    int out = framesToSettle(12.0f);
    // Going down from 1.1 takes eleven steps of 0.1, but rounding may leave a tiny rest that needs
    // a twelfth.
    EXPECT_GE(out, 11);
    EXPECT_LE(out, 12) << "a crumb of the float tenths may take one more frame";
    EXPECT_EQ(lamp.Lamp->intensity, 0.0f);
}

TEST_F(StreetLightTest, NightIsAfterNineteenAndBeforeSix) {
    struct Case {
        float hour;
        bool lit;
    };
    // Both limits are exclusive: 19.0 and 6.0 still count as day. Hour 0.0 checks that the night
    // spans midnight.
    for (Case c : {Case{19.0f, false}, Case{19.01f, true}, Case{5.99f, true}, Case{6.0f, false},
                   Case{0.0f, true}}) {
        // Starting each case at half light leaves room for a step either way, so one frame shows
        // the direction: 0.6 for night, 0.4 for day.
        lamp.Lamp->intensity = 0.5f;
        world.keys().setFloat("TimeOfDay", c.hour);
        world.frame(0.02f);
        EXPECT_NEAR(lamp.Lamp->intensity, c.lit ? 0.6f : 0.4f, 1e-5f) << c.hour;
    }
}

TEST_F(StreetLightTest, ADayFadeNeverGoesBelowNoLight) {
    // A full step would give 0.05 - 0.1 = -0.05, so the result must be cut off at exactly zero.
    lamp.Lamp->intensity = 0.05f;
    world.keys().setFloat("TimeOfDay", 12.0f);
    world.frame(0.02f);
    EXPECT_EQ(lamp.Lamp->intensity, 0.0f);
}

}  // namespace
