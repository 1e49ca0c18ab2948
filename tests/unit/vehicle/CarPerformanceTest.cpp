#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "state/Catalogue.h"
#include "unit/vehicle/DriveTestGround.h"

namespace {

// What a road test of each catalogue car measures on the flat test ground.
struct RoadTest {
    float zeroTo100 = -1.0f;  // s, sport mode, full throttle from standstill
    float stop100 = -1.0f;    // m, full service brake from 100 km/h with cold brakes
    float fastest = 0.0f;     // km/h, full throttle until 2 s after the top speed
};

class CarPerformance : public DriveTestGround {
  protected:
    RoadTest roadTest(int n) {
        RoadTest result;
        drive(n);
        world.keys().setInt("Sport", 1);
        driver->gas(1.0f);
        result.zeroTo100 = runUntil([&] { return speedKph() >= 100.0f; }, 15.0f);

        // The brake meets the car a little above 100 km/h: scale the distance to 100 km/h.
        const float brakeSpeed = speedKph();
        const engine::Vec3 brakePoint = body->transform().position();
        driver->release();
        driver->handbrake = 1.0f;
        if (runUntil([&] { return speedKph() < 0.5f; }, 15.0f) > 0.0f) {
            const float scale = (100.0f / brakeSpeed) * (100.0f / brakeSpeed);
            result.stop100 = engine::distance(brakePoint, body->transform().position()) * scale;
        }

        driver->release();
        driver->gas(1.0f);
        const float top = world.keys().getFloat("CarTop" + std::to_string(n));
        int stepsAtTop = 0;
        for (int i = 0; i < 40 * 50 && stepsAtTop < 2 * 50; ++i) {
            step();
            result.fastest = std::max(result.fastest, speedKph());
            if (speedKph() > top - 2.0f) ++stepsAtTop;
        }
        return result;
    }
};

TEST_F(CarPerformance, EveryCatalogueCarAcceleratesAndStopsLikeARealCarOfItsClass) {
    std::array<RoadTest, kCarCount> results;
    std::printf("car  name           0-100 km/h   100-0 km/h   fastest / top\n");
    for (int n = 0; n < kCarCount; ++n) {
        results[n] = roadTest(n);
        std::printf("%d    %-13s  %6.2f s     %6.1f m     %5.1f / %3.0f km/h\n", n,
                    std::string(kCatalogue[n].name).c_str(), results[n].zeroTo100,
                    results[n].stop100, results[n].fastest, kCatalogue[n].topSpeed);
    }
    for (int n = 0; n < kCarCount; ++n) {
        SCOPED_TRACE(std::string(kCatalogue[n].name));
        EXPECT_GE(results[n].zeroTo100, 2.3f);
        EXPECT_LE(results[n].zeroTo100, 7.0f);
        EXPECT_GE(results[n].stop100, 30.0f);
        EXPECT_LE(results[n].stop100, 60.0f);
        EXPECT_LE(results[n].fastest, kCatalogue[n].topSpeed + 1.0f);
    }
    EXPECT_GE(results[0].zeroTo100, 3.0f);
    EXPECT_LE(results[0].zeroTo100, 6.0f);
    EXPECT_LE(results[5].zeroTo100, results[0].zeroTo100) << "770 hp must not lose to 375 hp";
}

}  // namespace
