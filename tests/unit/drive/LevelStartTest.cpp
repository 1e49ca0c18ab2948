/*
 * Checks how a level start clears what the last level left in the key store and what the gearbox
 * and tank write in its place. Tests fill the store with stale values, create the components and
 * run a zero-length frame, which starts them without a physics step. A later fixed step shows what
 * is written only once the simulation runs. The order of the deletions is observed through a
 * recording backend that stands in for real storage.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/KeyStore.h"
#include "engine/core/World.h"
#include "engine/core/ui/Image.h"
#include "state/Keys.h"
#include "vehicle/Fuel.h"
#include "vehicle/Gearbox.h"

using namespace engine;

namespace {

// A level's gearbox with its four indicators and the cruise lamp, and the car's fuel tank.
class LevelStartTest : public ::testing::Test {
  protected:
    LevelStartTest() { world.log().setEcho(false); }

    // Only creates and fills in the components. They start in the next frame, so stale keys have
    // to be in the store before that frame runs.
    void buildLevel(int car, float gasTank) {
        auto& panel = world.scene().createObject("GearPanel");
        gearbox = &panel.addComponent<Gearbox>();
        for (int i = 0; i < 4; ++i) {
            auto& lamp = world.scene().createObject("Gear" + std::to_string(i), &panel);
            gearbox->Gears[i] = &lamp.addComponent<Image>();
            gearbox->Gears[i]->color = Color::black();  // scene colour, before any button
        }
        gearbox->CruiseControl =
            &world.scene().createObject("Cruise", &panel).addComponent<Image>();
        auto& gauge = world.scene().createObject("FuelGauge");
        fuel = &gauge.addComponent<Fuel>();
        fuel->CurrentCar = car;
        fuel->GasTank = gasTank;
        fuel->FuelConsumption = 0.01f;
        fuel->FuelLoad = &gauge.addComponent<Image>();
    }

    World world;
    Gearbox* gearbox = nullptr;
    Fuel* fuel = nullptr;
};

// Spelled out by hand instead of taken from the key constants, so that a renamed or reordered key
// makes a test fail.
const std::vector<std::string_view> kFourteenKeys = {
    "Drive",      "Sport",    "Acc",     "Brk",        "Revs",  "CarSpeed", "Gear",
    "tachInside", "ReverseL", "Neutral", "NeutralRev", "HandB", "CruiseC",  "CruiseCSpeed"};

TEST_F(LevelStartTest, TheFourteenDrivingKeysGoInTheirOrder) {
    auto deleted = Gearbox::LevelStartKeys();
    EXPECT_EQ(std::vector<std::string_view>(deleted.begin(), deleted.end()), kFourteenKeys);
}

// Every change the store saves, in the order the store was told.
class RecordingBackend : public KeyStoreBackend {
  public:
    // Keeps a reference, so the vector must outlive the store that owns this backend.
    explicit RecordingBackend(std::vector<KeyChange>& changes) : changes_(changes) {}
    // Nothing is loaded, so a store on this backend starts empty.
    std::map<std::string, KeyValue> loadAll() override { return {}; }
    bool write(const std::vector<KeyChange>& changes) override {
        changes_.insert(changes_.end(), changes.begin(), changes.end());
        return true;
    }

  private:
    std::vector<KeyChange>& changes_;
};

TEST(LevelStartOrderTest, TheGearboxDeletesTheKeysInOrderThenSelectsDrive) {
    // Declared before the world so that it is destroyed after it.
    std::vector<KeyChange> saved;
    World world(std::make_unique<KeyStore>(std::make_unique<RecordingBackend>(saved)));
    world.log().setEcho(false);
    // Each key needs a value first, so that its deletion is a real change to save. Flushing and
    // clearing the list then leaves only what the gearbox itself does.
    for (std::string_view key : kFourteenKeys) world.keys().setInt(key, 7);  // a stale level
    ASSERT_TRUE(world.keys().flush());
    saved.clear();

    world.scene().createObject("GearPanel").addComponent<Gearbox>();
    world.frame(0.0f);
    ASSERT_TRUE(world.keys().flush());

    std::vector<std::string_view> order;
    for (const KeyChange& change : saved) order.push_back(change.key);
    // Each key appears once, at the place of its deletion. Drive and ReverseL are written again
    // afterwards, yet keep their place and carry only the final value.
    EXPECT_EQ(order, kFourteenKeys);
    for (const KeyChange& change : saved) {
        SCOPED_TRACE(change.key);
        if (change.key == keys::Drive)
            EXPECT_EQ(change.value, KeyValue{1}) << "deleted first, then drive selected";
        else if (change.key == keys::ReverseL)
            EXPECT_EQ(change.value, KeyValue{0});
        else
            EXPECT_FALSE(change.value.has_value()) << "deleted";
    }
}

TEST_F(LevelStartTest, ALevelStartsInDriveWithACleanBlackboardAndTheTankLoaded) {
    KeyStore& k = world.keys();
    // 7 is a value that the level start does not write, so a key that is left over or not reset
    // stands out.
    for (std::string_view key : Gearbox::LevelStartKeys()) k.setInt(key, 7);  // a stale level
    k.setFloat(keys::CarSpeed, 33.0f);
    k.setFloat(keys::FuelLeft, 12.0f);
    k.setFloat(keys::Consumption, 3.0f);
    k.setInt(keys::Fuel, 0);  // the last level ran dry; this one has fuel again
    k.setFloat(keys::fuelCar(3), 8.0f);
    // Shows that the start deletes a fixed list and does not empty the whole store.
    k.setInt(keys::NoOfGears, 6);  // not one of the fourteen
    buildLevel(3, 50.0f);

    world.frame(0.0f);  // the scene starts; no physics step yet
    for (std::string_view key : Gearbox::LevelStartKeys()) {
        // These two are deleted as well, but selecting drive writes them again at once.
        if (key == keys::Drive || key == keys::ReverseL) continue;
        EXPECT_FALSE(k.hasKey(key)) << key << " survived the level start";
    }
    EXPECT_EQ(k.getInt(keys::Drive), 1);
    // A missing key also reads as 0, so the next check alone could not tell a written 0 from a
    // deleted key.
    EXPECT_TRUE(k.hasKey(keys::ReverseL));
    EXPECT_EQ(k.getInt(keys::ReverseL), 0);
    EXPECT_EQ(k.getInt(keys::NoOfGears), 6);
    EXPECT_EQ(gearbox->Gears[Gearbox::kDriveIndicator]->color, Color::green());
    EXPECT_EQ(gearbox->Gears[Gearbox::kReverseIndicator]->color, Color::white());
    EXPECT_EQ(gearbox->Gears[Gearbox::kNeutralIndicator]->color, Color::white());
    EXPECT_EQ(gearbox->Gears[Gearbox::kSportIndicator]->color, Color::black())
        << "the sport lamp keeps its scene colour until S is pressed";

    EXPECT_EQ(k.getInt(keys::Fuel), 1);
    // A stored level of 8 out of 10 in a tank of 50 gives 40.
    EXPECT_FLOAT_EQ(fuel->StartFuel, 40.0f);
    // The start removes the last level's fuel figures; FuelLeft comes back with the first physics
    // step.
    EXPECT_FALSE(k.hasKey(keys::FuelLeft));
    EXPECT_FALSE(k.hasKey(keys::Consumption));

    world.frame(Time::kFixedStep);  // the first physics step
    EXPECT_FLOAT_EQ(k.getFloat(keys::FuelLeft), 40.0f);
    // 40 of 50 fills the gauge to 0.8.
    EXPECT_FLOAT_EQ(fuel->FuelLoad->fillAmount(), 0.8f);
    EXPECT_FALSE(k.hasKey(keys::Consumption)) << "nothing used yet";
    EXPECT_FLOAT_EQ(k.getFloat(keys::fuelCar(3)), 8.0f);
}

TEST_F(LevelStartTest, AnEmptyOrMissingTankShowsOnlyAfterTheFirstStep) {
    for (bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "FuelCar missing" : "FuelCar 0");
        // A world for each pass, so that keys written in one cannot reach the other.
        World w;
        w.log().setEcho(false);
        w.keys().setInt(keys::Fuel, 1);  // left over from a level with fuel
        if (!missing) w.keys().setFloat(keys::fuelCar(2), 0.0f);
        auto& tank = w.scene().createObject("tank").addComponent<Fuel>();
        tank.CurrentCar = 2;
        tank.GasTank = 60.0f;
        w.frame(0.0f);
        EXPECT_EQ(w.keys().getInt(keys::Fuel), 1) << "the start does not write an empty tank";
        // The empty flag changes only now: until this step the value left by the previous level
        // still stands.
        w.frame(Time::kFixedStep);
        EXPECT_EQ(w.keys().getInt(keys::Fuel), 0);
        EXPECT_FLOAT_EQ(w.keys().getFloat(keys::FuelLeft), 0.0f);
        // A car without a stored level must not gain one; in the other pass the 0 written above is
        // simply still there.
        EXPECT_EQ(w.keys().hasKey(keys::fuelCar(2)), !missing) << "an empty level is not saved";
    }
}

}  // namespace
