/*
 * Checks the text of the keys composed from a car index, up to the extreme indexes, and that
 * composed and hand-written keys reach the same store entry.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/KeyStore.h"
#include "state/Keys.h"

TEST(KeysTest, PerCarKeysAppendTheIndexInDecimal) {
    EXPECT_EQ(keys::carHP(3), "CarHP3");
    EXPECT_EQ(keys::carName(0), "CarName0");
    EXPECT_EQ(keys::fuelCar(5), "FuelCar5");
    EXPECT_EQ(keys::perCar(keys::stems::CarDistance, 12), "CarDistance12");
    EXPECT_EQ(keys::carColorUnlock(2, 10), "Car2ColorUnlock10");
}

TEST(KeysTest, ExtremeIndexesStillComposeWholeKeys) {
    // The minimum has the longest decimal form of its type, 11 characters with the sign. Used for
    // both indexes it gives a key of 36 characters, which must not be cut.
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(keys::carDistance(kMin), "CarDistance-2147483648");
    EXPECT_EQ(keys::carColorUnlock(kMin, kMin), "Car-2147483648ColorUnlock-2147483648");
}

TEST(KeysTest, ComposedKeysAddressTheSameEntryAsTheirText) {
    engine::KeyStore store;
    store.setFloat(keys::carTop(4), 305.0f);
    EXPECT_FLOAT_EQ(store.getFloat("CarTop4"), 305.0f);
    store.setInt("Car1ColorUnlock7", 1);
    EXPECT_EQ(store.getInt(keys::carColorUnlock(1, 7)), 1);
    EXPECT_EQ(keys::carHP(1).str(), std::string("CarHP1"));
}
