/*
 * Drives the trip computer purely through the key store: a test writes speed and fuel keys, steps
 * the world, and reads the labels, fields and keys that result. Speeds are thought of in km/h but
 * published in m/s, hence the divisions by kKph. Time and distance build up frame by frame, so
 * long drives are loops of short frames. level() comes first in a drive, after the keys that the
 * start depends on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "instruments/SimpleDisplayTach.h"
#include "scenes/prefabs/Dashboard.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kKph = 3.6f;

class SimpleDisplayTachTest : public ::testing::Test {
  protected:
    SimpleDisplayTachTest() {
        world.log().setEcho(false);
        // Car 2 decides which per-car keys count in these tests: "CarTop2" for the top speed and
        // "CarDistance2" for the odometer.
        keys().setInt("Car", 2);
        keys().setFloat("CarTop2", 300.0f);
        keys().setInt("Fuel", 1);
    }

    SimpleDisplayTach& level(int metrics = 0) {
        keys().setInt("Metrics", metrics);
        // The Dashboard returned here is gone after this statement, but its trip member is a
        // reference to a component in the scene, so the pointer stays good while that scene lives.
        trip = &buildDashboard(world.scene()).trip;
        return *trip;
    }
    engine::KeyStore& keys() { return world.keys(); }

    void frame(float speed, float seconds = kStep) {
        // The key is written before the step so that this very frame already works with the new
        // speed.
        keys().setFloat("CarSpeed", speed);
        world.frame(seconds);
    }
    // One frame per entry of the speed profile (km/h), k counted from 1.
    void accelerate(int frames, const std::function<float(int)>& kph) {
        for (int k = 1; k <= frames; ++k) frame(kph(k) / kKph);
    }
    // A standing start: from 0.5 m/s on the first frame, the moment the timers start counting,
    // evenly to `top` km/h on frame `frames`.
    void pullAway(int frames, float top) {
        // 0.5 m/s is 1.8 km/h. For 377 frames up to 99.05 km/h each frame adds 97.25 / 376, about
        // 0.26 km/h, so frame 376 is at 98.79 and only frame 377 passes 99. At least two frames
        // are needed, as the slope divides by frames - 1.
        constexpr float kPullAway = 0.5f * kKph;
        accelerate(frames, [=](int k) {
            return kPullAway + (top - kPullAway) * static_cast<float>(k - 1) / (frames - 1);
        });
    }

    std::string text(engine::Text* label) const { return label->text; }

    engine::World world;
    SimpleDisplayTach* trip = nullptr;
};

TEST_F(SimpleDisplayTachTest, ShowsCalculatingAndZeroAveragesForTheFirstTwentySeconds) {
    SimpleDisplayTach& t = level();
    frame(0.0f);
    EXPECT_TRUE(t.Calculating->activeSelf());
    EXPECT_EQ(text(t.AverageSpeed), "Ø 0 km/h");
    EXPECT_EQ(text(t.AverageCons), "Ø 00 l/100km");
    EXPECT_EQ(text(t.Range), "Range: 0 km");
    EXPECT_EQ(text(t.MilageMetrics), "km");
    EXPECT_EQ(text(t.zH), "0-100: --s");
    EXPECT_EQ(text(t.ZTh), "0-200: --s");
    EXPECT_EQ(keys().getFloat("CarCurrentCons"), 0.0f) << "nothing driven: no consumption yet";

    // With the first frame this makes 19.92 s, just short of the first refresh; the next 0.2 s
    // cross it.
    world.runSeconds(19.9f, kStep);
    EXPECT_TRUE(t.Calculating->activeSelf());
    world.runSeconds(0.2f, kStep);
    EXPECT_FALSE(t.Calculating->activeSelf());
    // ActionTime holds the time of the next refresh: 20 + 7 = 27.
    EXPECT_FLOAT_EQ(t.ActionTime, 27.0f);
}

TEST_F(SimpleDisplayTachTest, AveragesRefreshAtTwentySecondsAndThenEverySevenOnly) {
    SimpleDisplayTach& t = level();
    keys().setFloat("FuelLeft", 40.0f);
    // Seconds of driving at `kph`, burning 10 l/100km, returning the texts seen on the way.
    std::vector<std::string> seen;
    // "Consumption" is the total burnt so far, so 0.1 litres for each km driven is 10 l/100km.
    // From 100 km/h on the factor 0.2 applies to the whole distance, the earlier part included.
    // Only changes of the label are stored, so a single entry in seen proves that it never moved
    // during the drive.
    auto drive = [&](float kph, float seconds) {
        seen.clear();
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            keys().setFloat("Consumption", t.CarD * (kph < 100.0f ? 0.1f : 0.2f));
            frame(kph / kKph);
            if (seen.empty() || seen.back() != text(t.AverageSpeed))
                seen.push_back(text(t.AverageSpeed));
        }
    };
    drive(72.0f, 19.9f);
    EXPECT_EQ(seen, std::vector<std::string>{"Ø 0 km/h"});
    // The key is absent until the first refresh, so its readers cannot count on it during the
    // first twenty seconds.
    EXPECT_FALSE(keys().hasKey("CurrentAverageSpeed"));
    drive(72.0f, 0.2f);
    EXPECT_EQ(text(t.AverageSpeed), "Ø 72 km/h");
    EXPECT_EQ(text(t.AverageCons), "Ø 10 l/100km");
    float firstAverage = keys().getFloat("CurrentAverageSpeed");
    EXPECT_NEAR(firstAverage, 72.0f, 0.5f);

    // Faster and thirstier: nothing shows it until the refresh at 27 s.
    drive(144.0f, 6.7f);
    EXPECT_EQ(seen, std::vector<std::string>{"Ø 72 km/h"});
    EXPECT_EQ(text(t.AverageCons), "Ø 10 l/100km");
    EXPECT_EQ(keys().getFloat("CurrentAverageSpeed"), firstAverage);
    drive(144.0f, 0.2f);
    EXPECT_NE(text(t.AverageSpeed), "Ø 72 km/h");
    // After 20.1 s at 72 and 6.9 s at 144 km/h the average over 27 s is about 90, well clear of
    // the margin of 10.
    EXPECT_GT(keys().getFloat("CurrentAverageSpeed"), firstAverage + 10.0f);
    EXPECT_NE(text(t.AverageCons), "Ø 10 l/100km");
    EXPECT_FLOAT_EQ(t.ActionTime, 34.0f);
}

TEST_F(SimpleDisplayTachTest, RevvingAtAStandstillAcceptsNoConsumptionOrRange) {
    SimpleDisplayTach& t = level();
    keys().setFloat("FuelLeft", 40.0f);
    // 2000 frames are 40 s, which passes the refreshes at 20, 27 and 34 s while the fuel total
    // climbs to about 2 litres. With no distance to divide by, none of them may accept a value.
    for (int i = 0; i < 40 * 50; ++i) {
        keys().setFloat("Consumption", 0.001f * i);
        frame(0.0f);
    }
    EXPECT_EQ(t.FuelUsed, 0.0f);
    EXPECT_EQ(t.SetRange, 0.0f);
    EXPECT_EQ(text(t.Range), "Range: 0 km");
    EXPECT_EQ(text(t.AverageCons), "Ø 00 l/100km");
}

// Stopped, the car's "CarSpeed" keeps the last speed it published above 0.28 m/s; the trip's
// average speed, which the lightning-fast mission pays for, counts only motion.
TEST_F(SimpleDisplayTachTest, AStoppedCarsHeldSpeedAddsNothingToTheAverage) {
    level();
    for (int i = 0; i < 10 * 50; ++i) frame(72.0f / kKph);
    // The standing time still counts in the divisor. If the held 0.3 m/s counted as well, 17 s of
    // it would add 5.1 m and lift the average by about 0.7 km/h, far beyond the tolerance of 0.1.
    for (int i = 0; i < 20 * 50; ++i) frame(0.3f);  // stopped, the last speed held
    // The averages were last refreshed at 27 s (20, then every 7), then at 97 s.
    EXPECT_NEAR(keys().getFloat("CurrentAverageSpeed"), 72.0f * 10 / 27, 0.1f);
    for (int i = 0; i < 70 * 50; ++i) frame(0.3f);
    EXPECT_NEAR(keys().getFloat("CurrentAverageSpeed"), 72.0f * 10 / 97, 0.1f);
}

// One unit setting with the four texts it should produce for the same drive.
struct RunCase {
    int metrics;
    const char* trip;
    const char* consumption;
    const char* range;
    const char* averageSpeed;
};

class TripRun : public SimpleDisplayTachTest, public ::testing::WithParamInterface<RunCase> {};

// 125 km at 360 km/h burning 8 litres per 100 km, with 40 litres left in the tank.
TEST_P(TripRun, ShowsTripConsumptionAndRangeInTheChosenUnits) {
    const RunCase& c = GetParam();
    SimpleDisplayTach& t = level(c.metrics);
    keys().setFloat("FuelLeft", 40.0f);
    // At 100 m/s a frame of 0.1 s adds 10 m, so the loop takes about 12,500 frames. The fuel key
    // follows the distance at 0.08 litres per km.
    while (t.CarD < 125.0f) {
        keys().setFloat("Consumption", t.CarD * 0.08f);
        frame(100.0f, 0.1f);
    }
    EXPECT_EQ(text(t.DistanceNow), c.trip);
    EXPECT_EQ(text(t.AverageCons), c.consumption);
    EXPECT_EQ(text(t.Range), c.range);
    EXPECT_EQ(text(t.AverageSpeed), c.averageSpeed);
    // These keys stay in metric units in both runs; only the labels convert. Other code can read
    // them without looking at "Metrics".
    EXPECT_NEAR(keys().getFloat("CarCurrentCons"), 8.0f, 0.01f);
    EXPECT_NEAR(keys().getFloat("CurrentAverageSpeed"), 360.0f, 0.5f);
    EXPECT_NEAR(keys().getFloat("CarDistance2"), 125.0f, 0.05f) << "the odometer counts km";
}

// 40 litres at 8 per 100 km last 500 km, or 311 miles. The other imperial texts are the same drive
// converted: 125 km is 77.7 miles, 360 km/h is 224 mph, and 8 l/100km is 29.4 miles per US gallon.
INSTANTIATE_TEST_SUITE_P(
    Units, TripRun,
    ::testing::Values(RunCase{0, "Trip: 125.0", "Ø 08 l/100km", "Range: 500 km", "Ø 360 km/h"},
                      RunCase{1, "Trip: 77.7", "Ø 29.4 MPG", "Range: 311 mi", "Ø 224 MPH"}));

TEST_F(SimpleDisplayTachTest, TimesAStandingStartThroughTheHundredWindow) {
    SimpleDisplayTach& t = level();
    // In the window (above 99 km/h) first on the 377th moving frame: 7.54 s.
    pullAway(377, 99.05f);
    EXPECT_EQ(text(t.zH), "0-100: 7.5s");
    EXPECT_NEAR(t.hundred, 7.54f, 1e-3f);
    // The speed creeps on by 0.2 km/h a frame, so a time rewritten by the following frames near
    // 100 would show up as more than 7.54 s.
    accelerate(200, [](int k) { return 99.05f + k * 0.2f; });
    EXPECT_EQ(text(t.zH), "0-100: 7.5s") << "the recorded time stays past the window";
    EXPECT_NEAR(t.hundred, 7.54f, 1e-3f);
    EXPECT_EQ(text(t.ZTh), "0-200: --s");

    frame(0.0f);
    EXPECT_EQ(t.hundred, 0.0f) << "stopping clears the timers";
    EXPECT_EQ(text(t.zH), "0-100: --s");
}

TEST_F(SimpleDisplayTachTest, ImperialTimerUsesTheSixtyMileWindow) {
    SimpleDisplayTach& t = level(1);
    // 60.5 mph is 97.37 km/h.
    pullAway(300, 60.5f / 2.2369363f * kKph);
    EXPECT_EQ(text(t.zH), "0-60: 6s");
    EXPECT_EQ(text(t.ZTh), "0-120: --s");
}

TEST_F(SimpleDisplayTachTest, RecordsNothingWithTheBrakeHeldOrWhenTheWindowIsJumped) {
    SimpleDisplayTach& t = level();
    keys().setInt("Brk", 1);
    // The speed rises by only about 0.27 km/h a frame, so it cannot skip the window; the held
    // brake alone keeps the time from being recorded.
    pullAway(400, 110.0f);
    EXPECT_EQ(t.hundred, 0.0f);
    EXPECT_EQ(text(t.zH), "0-100: --s");

    keys().setInt("Brk", 0);
    // A standstill clears the timers, so the second half starts afresh with the brake released.
    frame(0.0f);
    // 98.9 lies just below the window and 101.1 just above it, so no frame ever falls inside.
    accelerate(10, [](int k) { return 98.9f; });
    frame(101.1f / kKph);
    frame(101.1f / kKph);
    EXPECT_EQ(t.hundred, 0.0f);
    EXPECT_EQ(text(t.zH), "0-100: --s");
}

TEST_F(SimpleDisplayTachTest, ARunSlowerThanNinetyNineSecondsIsNoAccelerationRun) {
    SimpleDisplayTach& t = level();
    // 5000 frames are 100 s, already over the limit of 99 s, when the next frame lands right in
    // the window.
    accelerate(5000, [](int k) { return 50.0f; });
    frame(100.0f / kKph);
    EXPECT_EQ(t.hundred, 0.0f);
    EXPECT_EQ(text(t.zH), "0-100: --s");
}

TEST_F(SimpleDisplayTachTest, OdometerIsKeptPerCarAndOnlyItsDisplayConverts) {
    // Both odometers are stored before the dashboard is built. The second belongs to another car
    // and must come through untouched.
    keys().setFloat("CarDistance2", 1234.56f);
    keys().setFloat("CarDistance0", 50.0f);
    SimpleDisplayTach& t = level();
    frame(0.0f);
    EXPECT_EQ(text(t.Distance), "1,234.6");
    // The trip computer picks up a changed unit on the next frame: 1234.56 km becomes 767.1 miles
    // on the label while the key keeps its km.
    keys().setInt("Metrics", 1);
    frame(0.0f);
    EXPECT_EQ(text(t.Distance), "767.1");
    EXPECT_FLOAT_EQ(keys().getFloat("CarDistance2"), 1234.56f);
    EXPECT_FLOAT_EQ(keys().getFloat("CarDistance0"), 50.0f);
    EXPECT_EQ(text(t.MilageMetrics), "mi");
}

TEST_F(SimpleDisplayTachTest, OdometerSurvivesLeavingTheLevel) {
    world.scenes().registerScene(0, "level", [](engine::Scene& s) { buildDashboard(s); });
    world.scenes().load("level");
    world.frame(kStep);
    world.keys().setFloat("CarSpeed", 50.0f);
    world.runSeconds(36.0f, kStep);  // 1.8 km
    world.keys().setFloat("CarSpeed", 0.0f);
    world.scenes().load("level");
    // The first frame ends with the fresh level in place of the old one, and the second lets it
    // start and fill its labels.
    world.frame(kStep);
    world.frame(kStep);
    // Looked up again, because the earlier trip computer belonged to the scene that was replaced.
    auto* next = world.scene().findComponent<SimpleDisplayTach>();
    EXPECT_NEAR(next->CarDistanceTotal, 1.8f, 0.01f);
    EXPECT_EQ(next->Distance->text, "1.8");
    EXPECT_EQ(next->DistanceNow->text, "Trip: 0.0");
}

TEST_F(SimpleDisplayTachTest, SpeedFontGrowsFromStandstillToTopSpeed) {
    SimpleDisplayTach& t = level();
    frame(0.0f);
    EXPECT_EQ(t.Speed->fontSize, 20.0f);
    EXPECT_EQ(text(t.Speed), "0");
    frame(150.0f / kKph);
    // The size runs from 20 to 40 with the share of the top speed: 150 of 300 km/h gives 20 + 20 /
    // 2 = 30.
    EXPECT_FLOAT_EQ(t.Speed->fontSize, 30.0f);
    EXPECT_EQ(text(t.Speed), "150");
    frame(300.0f / kKph);
    EXPECT_FLOAT_EQ(t.Speed->fontSize, 40.0f);
}

TEST_F(SimpleDisplayTachTest, TheSpeedAtTopSpeedStaysClearOfTheOdometerLine) {
    SimpleDisplayTach& t = level();
    frame(300.0f / kKph);
    ASSERT_EQ(t.Speed->fontSize, 40.0f);
    auto rowOf = [](engine::Text* label) {
        return label->gameObject().getComponent<engine::RectTransform>();
    };
    // The speed is centred in its row; its letters reach half the font size either way.
    const engine::RectTransform* speed = rowOf(t.Speed);
    // anchoredPosition.y is the edge the row starts from, so half its height leads to the centre.
    // At size 40 the letters then take 20 on either side.
    float centre = speed->anchoredPosition.y + speed->sizeDelta.y / 2.0f;
    EXPECT_GE(centre - t.Speed->fontSize / 2.0f, 0.0f) << "inside the panel";
    EXPECT_LE(centre + t.Speed->fontSize / 2.0f, rowOf(t.Distance)->anchoredPosition.y);
}

TEST_F(SimpleDisplayTachTest, ACarWithoutAKnownTopSpeedKeepsTheStandstillFont) {
    // Without this key there is no top speed to measure against, so moving at 120 km/h must leave
    // the size as it is at 0.
    keys().deleteKey("CarTop2");
    SimpleDisplayTach& t = level();
    for (float kph : {0.0f, 120.0f}) {
        frame(kph / kKph);
        EXPECT_EQ(t.Speed->fontSize, 20.0f) << kph;
    }
}

TEST_F(SimpleDisplayTachTest, EmptyTankShowsBareAveragesUntilSomethingIsAccepted) {
    keys().setInt("Fuel", 0);
    SimpleDisplayTach& t = level();
    frame(0.0f);
    // With "Fuel" at 1 the same first frame reads "Ø 0 km/h"; here the number and unit are left
    // out altogether.
    EXPECT_EQ(text(t.AverageSpeed), "Ø ");
    EXPECT_EQ(text(t.AverageCons), "Ø ");
    EXPECT_EQ(text(t.Range), "Range: 0 km");
}

}  // namespace
