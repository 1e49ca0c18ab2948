/*
 * Checks when the exhaust pops, revs and shows its flame, by counting plays of the sounds and
 * reading whether the flame object is active. Downshifts are forced by writing a high gear into a
 * standing car and stepping it, which gives many shifts without driving. The flame tests count
 * frames and look shortly before and after each expected change.
 */
#include <gtest/gtest.h>

#include "engine/core/audio/AudioSource.h"
#include "unit/vehicle/DriveTestGround.h"

namespace {

class CarExhaust : public DriveTestGround {
  protected:
    bool flameShown() const { return car->fire->activeSelf(); }

    // A car standing still in a high gear falls one gear per step: each step is a downshift.
    int popsOverDownshifts(int downshifts) {
        const int before = car->pops->playCount();
        // Bounded, so a car that stops shifting fails the count instead of hanging.
        for (int done = 0, cycle = 0; done < downshifts && cycle < downshifts; ++cycle) {
            // Seven gears put the index at 6, so one cycle yields six downshifts. The totals used
            // here, 600 and 60, are multiples of six and end exactly with a cycle.
            car->m_GearNum = car->NoOfGears - 1;
            for (int s = 0; s < car->NoOfGears && car->m_GearNum > 0; ++s) {
                const int gear = car->m_GearNum;
                step();
                if (car->m_GearNum < gear) ++done;
            }
        }
        return car->pops->playCount() - before;
    }
};

TEST_F(CarExhaust, FreeRevInNeutralPlaysOneRevAndShowsTheFlameHalfASecondLaterForASecond) {
    drive(0);
    world.keys().setInt("Drive", 2);
    world.keys().setInt("NeutralRev", 1);
    step();
    EXPECT_EQ(car->NeutralRev->playCount(), 1);
    EXPECT_EQ(world.keys().getInt("NeutralRev"), 0);
    EXPECT_FALSE(flameShown());

    // One frame of 0.02 s per step: the flame comes 25 frames after the request.
    world.runFrames(23);
    // With the step above this is frame 24. The later checks fall on frames 26, 74 and 77, around
    // a flame expected from frame 25 to 75.
    EXPECT_FALSE(flameShown()) << "too early";
    world.runFrames(2);
    EXPECT_TRUE(flameShown());
    world.runFrames(48);
    EXPECT_TRUE(flameShown()) << "hidden too early";
    world.runFrames(3);
    EXPECT_FALSE(flameShown());
    EXPECT_EQ(car->NeutralRev->playCount(), 1) << "one rev per request";
    EXPECT_LT(speedKph(), 0.5f);
}

TEST_F(CarExhaust, AboutOneDownshiftInThreePopsInSportMode) {
    // The fixed seed makes the number of pops repeatable. 600 downshifts should give about 200,
    // and 161 to 239 pass.
    world.random().seed(2024);
    drive(0);
    world.keys().setInt("Sport", 1);
    const int downshifts = 600;
    const int pops = popsOverDownshifts(downshifts);
    EXPECT_GT(pops, downshifts / 3 - 40);
    EXPECT_LT(pops, downshifts / 3 + 40);
}

TEST_F(CarExhaust, APopShowsTheFlameForASecond) {
    drive(0);
    world.keys().setInt("Sport", 1);
    const int count = car->pops->playCount();
    // The loop ends on the very step that pops, so the flame is checked at once; 300 steps bound
    // the wait.
    for (int i = 0; i < 300 && car->pops->playCount() == count; ++i) {
        if (car->m_GearNum == 0) car->m_GearNum = car->NoOfGears - 1;
        step();
    }
    ASSERT_GT(car->pops->playCount(), count);
    EXPECT_TRUE(flameShown());
    world.keys().setInt("Sport", 0);  // no further pops
    // 45 frames are 0.9 s and the 10 after them make 1.1 s, either side of the one second.
    world.runFrames(45);
    EXPECT_TRUE(flameShown());
    world.runFrames(10);
    EXPECT_FALSE(flameShown());
}

TEST_F(CarExhaust, NoPopsOutsideSportModeOrWithoutCarPops) {
    drive(0);
    // At one pop in three, 60 downshifts would hardly stay silent by chance, so 0 means that pops
    // are off.
    EXPECT_EQ(popsOverDownshifts(60), 0);
    world.keys().setInt("Sport", 1);
    car->CarPops = false;
    EXPECT_EQ(popsOverDownshifts(60), 0);
}

}  // namespace
