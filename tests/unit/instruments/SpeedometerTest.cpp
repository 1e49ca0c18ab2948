/*
 * Checks the dial cluster: the labels it generates at its start, and the needles, readout, gear
 * and clock it updates each frame. cluster() writes the car and unit keys, builds the dashboard
 * and runs the first frame, in which the dial is chosen; changing the units afterwards has no
 * effect. The tests then write keys, step a frame and compare fields and texts. Labels are read
 * back from the children of the cluster.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "instruments/RevTach.h"
#include "instruments/Speedometer.h"
#include "scenes/prefabs/Dashboard.h"

using engine::GameObject;

namespace {

class SpeedometerTest : public ::testing::Test {
  protected:
    SpeedometerTest() { world.log().setEcho(false); }

    // Builds the dashboard for a car and unit setting and runs its start.
    Speedometer& cluster(int car, int metrics) {
        world.keys().setInt("Car", car);
        world.keys().setInt("Metrics", metrics);
        // The Dashboard is a local, but its members refer to components in the scene, so returning
        // cluster and keeping the address of compact is valid after it goes.
        Dashboard dash = buildDashboard(world.scene());
        compact = &dash.compact;
        world.frame(0.02f);
        return dash.cluster;
    }

    // The generated labels of one dial, in the order they were made.
    std::vector<GameObject*> labelsOf(const Speedometer& c, const std::string& name) {
        std::vector<GameObject*> found;
        for (GameObject* child : c.gameObject().children())
            if (child->name() == name && child->activeSelf()) found.push_back(child);
        return found;
    }
    std::vector<std::string> textsOf(const Speedometer& c, const std::string& name) {
        std::vector<std::string> texts;
        for (GameObject* holder : labelsOf(c, name))
            texts.push_back(holder->findChild(name)->getComponent<engine::Text>()->text);
        return texts;
    }

    void drive(float speed, float revs = 0.0f) {
        world.keys().setFloat("CarSpeed", speed);
        world.keys().setFloat("Revs", revs);
        world.frame(0.02f);
    }

    engine::World world;
    RevTach* compact = nullptr;
};

using Labels = std::vector<std::string>;

// The dial expected for one car and unit setting: its top value and the label texts from zero up
// to it.
struct DialCase {
    int car;
    int metrics;
    float spdMax;
    Labels labels;
};

TEST_F(SpeedometerTest, SpeedLabelsFollowTheCarAndUnitsWithHalvesToEven) {
    // Label i shows i * spdMax / intervals, with halves rounded to the even neighbour. On the 155
    // dial with ten intervals, 15.5 becomes 16 but 46.5 becomes 46, and 77.5 becomes 78 but 108.5
    // becomes 108. Any non-zero unit setting means mph, as the row with 7 shows.
    const std::vector<DialCase> cases = {
        {0, 0, 250, {"0", "25", "50", "75", "100", "125", "150", "175", "200", "225", "250"}},
        {0, 1, 155, {"0", "16", "31", "46", "62", "78", "93", "108", "124", "140", "155"}},
        {1, 0, 300, {"0", "30", "60", "90", "120", "150", "180", "210", "240", "270", "300"}},
        {1, 1, 186, {"0", "19", "37", "56", "74", "93", "112", "130", "149", "167", "186"}},
        {2, 0, 320, {"0", "40", "80", "120", "160", "200", "240", "280", "320"}},
        {2, 1, 199, {"0", "25", "50", "75", "100", "124", "149", "174", "199"}},
        {3, 0, 350, {"0", "50", "100", "150", "200", "250", "300", "350"}},
        {4, 1, 217, {"0", "31", "62", "93", "124", "155", "186", "217"}},
        {5, 7, 217, {"0", "31", "62", "93", "124", "155", "186", "217"}},
    };
    for (const DialCase& c : cases) {
        SCOPED_TRACE("car " + std::to_string(c.car) + " metrics " + std::to_string(c.metrics));
        // A new world for each row keeps the keys and generated labels of the previous one from
        // mixing in.
        engine::World fresh;
        fresh.log().setEcho(false);
        fresh.keys().setInt("Car", c.car);
        fresh.keys().setInt("Metrics", c.metrics);
        Dashboard dash = buildDashboard(fresh.scene());
        fresh.frame(0.02f);
        Speedometer& s = dash.cluster;
        EXPECT_EQ(s.SpdMax, c.spdMax);
        EXPECT_EQ(s.TachMaxSpeed, static_cast<int>(c.spdMax));
        // Labels counts the intervals, so there is one text more than its value.
        EXPECT_EQ(s.Labels + 1, static_cast<int>(c.labels.size()));
        EXPECT_EQ(textsOf(s, "SpeedText"), c.labels);
        EXPECT_EQ(textsOf(s, "RevText"), (Labels{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
        EXPECT_EQ(s.Metrics->text, c.metrics != 0 ? "MPH" : "KM/H");
    }
}

TEST_F(SpeedometerTest, LabelsStandAroundTheDialUprightAndTheNeedlesAreDrawnOverThem) {
    Speedometer& s = cluster(2, 0);
    std::vector<GameObject*> labels = labelsOf(s, "SpeedText");
    ASSERT_EQ(labels.size(), 9u);
    for (size_t i = 0; i < labels.size(); ++i) {
        // The dial sweeps 286 degrees, from -1 at zero to -287 at the top. Label 4 of 8 sits at -1
        // - 143 = -144.
        float angle = -1.0f - 286.0f * static_cast<float>(i) / 8.0f;
        engine::Quat expected = engine::Quat::euler(0.0f, 0.0f, angle);
        EXPECT_LT(engine::angleBetween(labels[i]->transform().rotation(), expected), 0.01f) << i;
        GameObject* text = labels[i]->findChild("SpeedText");
        // The text turns back against its holder, so it reads upright wherever it stands on the
        // dial.
        EXPECT_LT(engine::angleBetween(text->transform().rotation(), engine::Quat::identity()),
                  0.01f);
    }
    // The widget offsets turn with the dial: the first label just off straight down,
    // the middle one (label 4 of 8, at -144 degrees) up and to the left.
    auto offset = [&](size_t i) {
        return labels[i]
            ->findChild("SpeedText")
            ->getComponent<engine::RectTransform>()
            ->anchoredPosition;
    };
    EXPECT_GT(offset(0).y, 70.0f);
    EXPECT_LT(offset(4).x, 0.0f);
    EXPECT_LT(offset(4).y, 0.0f);

    const auto& children = s.gameObject().children();
    // Positions in the child list stand for drawing order: what comes later is drawn on top, so
    // each needle must follow the last label of its dial.
    auto at = [&](GameObject* o) { return std::find(children.begin(), children.end(), o); };
    EXPECT_GT(at(s.NeedleTransformSpeed), at(labels.back()));
    EXPECT_GT(at(s.NeedleTransform), at(labelsOf(s, "RevText").back()));
    EXPECT_FALSE(s.SpeedText->activeSelf()) << "the template itself stays hidden";
}

TEST_F(SpeedometerTest, RevNeedleNeverDropsBelowOneAndStopsAtTheTopOfTheDial) {
    Speedometer& s = cluster(0, 0);
    struct Case {
        float revs;
        float rev;
        float bar;
    };
    // Rev is ten times the key, held between 1 and 8, and the bar is a tenth of Rev. 0.05 would
    // give 0.5 and is lifted to 1; 1.0 would give 10 and is cut to 8, so this bar stops at 0.8.
    for (Case c : {Case{0.0f, 1.0f, 0.1f}, Case{0.05f, 1.0f, 0.1f}, Case{0.5f, 5.0f, 0.5f},
                   Case{1.0f, 8.0f, 0.8f}}) {
        drive(0.0f, c.revs);
        EXPECT_FLOAT_EQ(s.Rev, c.rev) << c.revs;
        EXPECT_FLOAT_EQ(s.RevLoad->fillAmount(), c.bar) << c.revs;
        // For Rev 5 the angle is -1 - 286 * 5 / 8 = -179.75.
        EXPECT_FLOAT_EQ(s.getSpeedRotation(), -1.0f - 286.0f * c.rev / 8.0f);
    }
    EXPECT_FLOAT_EQ(s.getSpeedRotation(), -287.0f);
    // The widget's own rotation has the opposite sign to the dial angle.
    EXPECT_FLOAT_EQ(s.NeedleTransform->getComponent<engine::RectTransform>()->rotation, 287.0f);
    EXPECT_FLOAT_EQ(compact->RevLoad->fillAmount(), 1.0f) << "the compact gauge fills up";
}

TEST_F(SpeedometerTest, NeedleHoldsStillBetween054And055WhileTheReadoutMovesOn) {
    Speedometer& s = cluster(0, 0);
    drive(0.6f);
    // 0.6 m/s is 2.16 km/h, which rounds to 2.
    EXPECT_EQ(s.Spd, 2.0f);
    EXPECT_EQ(s.Speed->text, "2");
    drive(0.545f);
    EXPECT_EQ(s.Spd, 2.0f) << "inside the band the needle keeps its value";
    drive(0.54f);
    EXPECT_EQ(s.Spd, 2.0f);
    drive(0.55f);
    EXPECT_EQ(s.Spd, 2.0f);
    drive(0.52f);
    // Below 0.54 the needle drops to 0, while the readout rounds 1.87 km/h to 2. Since the band
    // keeps the previous value, the result inside it depends on the side it was entered from.
    EXPECT_EQ(s.Spd, 0.0f);
    EXPECT_EQ(s.Speed->text, "2") << "the readout still shows the true speed";
    drive(0.545f);
    EXPECT_EQ(s.Spd, 0.0f) << "entering the band from below keeps 0";
    drive(0.5f);
    // 0.5 m/s is 1.8 km/h and would round to 2, yet the readout gives 0: it has a cut-off of its
    // own, lower than the needle's.
    EXPECT_EQ(s.Speed->text, "0");
    EXPECT_FLOAT_EQ(s.getSpeed(), -1.0f);
}

TEST_F(SpeedometerTest, SpeedAboveTheDialStopsTheNeedleButNotTheReadout) {
    Speedometer& s = cluster(0, 1);
    drive(100.0f);  // 223.7 mph on a 155 mph dial
    EXPECT_EQ(s.Spd, 155.0f);
    EXPECT_FLOAT_EQ(s.getSpeed(), -287.0f);
    EXPECT_EQ(s.Speed->text, "224");
}

TEST_F(SpeedometerTest, GearIndicatorShowsSelectorSportAndGear) {
    Speedometer& s = cluster(0, 0);
    struct Case {
        int drive, sport, gear;
        bool driveKey;
        const char* text;
    };
    // "Drive" 1 shows D, or S with "Sport" set, followed by the gear plus one; 0 shows R and other
    // values N. A negative gear counts as 0, so -3 gives D1. With the key missing the indicator
    // falls to R, the same as for 0.
    for (Case c : {Case{1, 1, 0, true, "S1"}, Case{1, 0, 4, true, "D5"}, Case{1, 0, -3, true, "D1"},
                   Case{1, 0, 1, true, "D2"}, Case{0, 0, 3, true, "R"}, Case{2, 1, 3, true, "N"},
                   Case{7, 0, 0, true, "N"}, Case{1, 0, 0, false, "R"}}) {
        // The world is shared by all cases, so each one sets or deletes every key it depends on.
        if (c.driveKey)
            world.keys().setInt("Drive", c.drive);
        else
            world.keys().deleteKey("Drive");
        world.keys().setInt("Sport", c.sport);
        world.keys().setInt("Gear", c.gear);
        world.frame(0.02f);
        EXPECT_EQ(s.Gears->text, c.text) << c.drive << " " << c.sport << " " << c.gear;
    }
}

TEST_F(SpeedometerTest, ClockShowsTheWholeHoursAndMinutesThatHavePassed) {
    Speedometer& s = cluster(0, 0);
    struct Case {
        float hours, minutes;
        const char* text;
    };
    // Both values are cut, not rounded: 9.99 and 59.6 give 09:59, where rounding would reach hour
    // 10 and minute 60. The minutes come from their own key and not from the fraction of the hour,
    // so 13.5 with 5 minutes reads 13:05.
    for (Case c :
         {Case{9.5f, 30.2f, "09:30"}, Case{7.25f, 15.0f, "07:15"}, Case{23.9f, 54.4f, "23:54"},
          Case{13.5f, 5.0f, "13:05"}, Case{10.0f, 0.0f, "10:00"}, Case{0.0f, 0.0f, "00:00"},
          // a moment after midnight and a moment before it
          Case{0.00005f, 0.003f, "00:00"}, Case{23.999998f, 59.4f, "23:59"},
          Case{9.99f, 59.6f, "09:59"}}) {
        world.keys().setFloat("TimeOfDay", c.hours);
        world.keys().setFloat("MinutesOfDay", c.minutes);
        world.frame(0.02f);
        EXPECT_EQ(s.timeOfDay->text, c.text) << c.hours << " " << c.minutes;
    }
}

TEST_F(SpeedometerTest, ACarWithoutADialKeepsTheSceneValuesAndSaysSo) {
    Speedometer& s = cluster(9, 0);
    // These are the values the scene gave the component, and the needle keeps working with them:
    // 30 m/s is 108 km/h.
    EXPECT_EQ(s.SpdMax, 250.0f);
    EXPECT_EQ(s.Labels, 10);
    EXPECT_TRUE(world.log().contains("Speedometer: no dial for car 9"));
    drive(30.0f);
    EXPECT_EQ(s.Spd, 108.0f);
}

TEST_F(SpeedometerTest, UnitsAreReadOnceWhenTheLevelStarts) {
    Speedometer& s = cluster(0, 0);
    world.keys().setInt("Metrics", 1);
    drive(10.0f);
    // 10 m/s is 36 km/h; in mph it would read 22. The trip computer differs here, as it follows a
    // change of "Metrics" while running.
    EXPECT_EQ(s.Speed->text, "36");
    EXPECT_EQ(s.SpdMax, 250.0f);
}

}  // namespace
