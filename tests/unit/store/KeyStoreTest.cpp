/*
 * Checks KeyStore alone in memory and over a backend that records what it is told to save. With
 * the backend, a test fills the saved copy, opens the store, changes keys and compares the batches
 * written by a flush with those changes. A changed key stays dirty until the backend accepts a
 * batch holding it, and a deletion travels as a change without a value. The record lives in the
 * fixture, outside the backend, so it can still be read once the store is gone.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/core/KeyStore.h"

using namespace engine;

namespace {

// What the store handed to its saved copy.
struct SavedCopy {
    std::map<std::string, KeyValue> initial;
    std::vector<std::vector<KeyChange>> writes;
    bool accept = true;
};

class RecordingBackend : public KeyStoreBackend {
  public:
    explicit RecordingBackend(SavedCopy& saved) : saved_(saved) {}
    std::map<std::string, KeyValue> loadAll() override { return saved_.initial; }
    // The batch is recorded even when it is refused, so the number of writes counts attempts and
    // not successes.
    bool write(const std::vector<KeyChange>& changes) override {
        saved_.writes.push_back(changes);
        return saved_.accept;
    }

  private:
    // A reference, so a test can change the answer or read the batches while the store owns this
    // backend; the record must outlive the store.
    SavedCopy& saved_;
};

// Lets a test look changes up without relying on their order in the batch. emplace() refuses a key
// it already holds, so a key sent twice in one batch fails the test.
std::map<std::string, std::optional<KeyValue>> asMap(const std::vector<KeyChange>& changes) {
    std::map<std::string, std::optional<KeyValue>> m;
    for (const auto& c : changes) EXPECT_TRUE(m.emplace(c.key, c.value).second) << c.key;
    return m;
}

class KeyStoreTest : public ::testing::Test {
  protected:
    // The initial keys must be in place before this call, since the store gets them from the
    // backend it is built with here.
    KeyStore& open() {
        store = std::make_unique<KeyStore>(std::make_unique<RecordingBackend>(saved));
        return *store;
    }
    // Declared before the store, so it is destroyed after it: a store with dirty keys still writes
    // into this record from its destructor.
    SavedCopy saved;
    std::unique_ptr<KeyStore> store;
};

TEST(KeyStoreMemoryTest, FreshStoreReadsMissingKeysAsZeroOrEmpty) {
    KeyStore keys;
    EXPECT_EQ(keys.getInt("Coins"), 0);
    EXPECT_EQ(keys.getString("Player"), "");
    EXPECT_EQ(keys.getFloat("XP"), 0.0f);
    EXPECT_FALSE(keys.hasKey("Coins"));
    EXPECT_EQ(keys.size(), 0u);
}

TEST(KeyStoreMemoryTest, WriteReplacesValueAndTypeAndIsVisibleAtOnce) {
    KeyStore keys;
    keys.setString("CarTop0", "312");
    EXPECT_EQ(keys.getString("CarTop0"), "312");
    EXPECT_EQ(keys.getFloat("CarTop0"), 0.0f);  // no conversion between types

    keys.setFloat("CarTop0", 312.5f);
    EXPECT_EQ(keys.getFloat("CarTop0"), 312.5f);
    EXPECT_EQ(keys.getString("CarTop0"), "");
    EXPECT_EQ(keys.getInt("CarTop0"), 0);

    keys.setInt("CarTop0", 7);
    EXPECT_EQ(keys.getInt("CarTop0"), 7);
    EXPECT_EQ(keys.getFloat("CarTop0"), 0.0f);
    EXPECT_EQ(keys.size(), 1u);
}

TEST(KeyStoreMemoryTest, KeysAreCaseSensitive) {
    KeyStore keys;
    keys.setInt("Car", 3);
    EXPECT_EQ(keys.getInt("car"), 0);
    EXPECT_EQ(keys.getInt("Car"), 3);
}

TEST(KeyStoreMemoryTest, DeletingMakesMissingAndDeletingMissingIsHarmless) {
    KeyStore keys;
    keys.deleteKey("Nothing");
    EXPECT_EQ(keys.size(), 0u);
    keys.setInt("Find", 4);
    keys.deleteKey("Find");
    keys.deleteKey("Find");
    EXPECT_FALSE(keys.hasKey("Find"));
    EXPECT_EQ(keys.getInt("Find"), 0);
    EXPECT_EQ(keys.size(), 0u);
    keys.setInt("Find", 5);  // a deleted key can be written again
    EXPECT_EQ(keys.getInt("Find"), 5);
    EXPECT_EQ(keys.size(), 1u);
}

TEST(KeyStoreMemoryTest, FloatsAreKeptBitForBit) {
    KeyStore keys;
    keys.setFloat("RideH", 0.0f);
    // -0.0f == 0.0f holds, so a store that compared values would drop this write as unchanged. The
    // sign bit shows that it was kept.
    keys.setFloat("RideH", -0.0f);
    EXPECT_TRUE(std::signbit(keys.getFloat("RideH")));
    const float nan = std::bit_cast<float>(0x7fc12345u);
    keys.setFloat("RideH", nan);
    // A NaN is unequal even to itself, so the check compares the bits.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(keys.getFloat("RideH")), 0x7fc12345u);
}

TEST_F(KeyStoreTest, LoadsTheSavedCopyWithoutMarkingItDirty) {
    saved.initial = {{"Coins", 10000}, {"Player", std::string("Ana")}, {"XP", 12.5f}};
    KeyStore& keys = open();
    EXPECT_EQ(keys.getInt("Coins"), 10000);
    EXPECT_EQ(keys.getString("Player"), "Ana");
    EXPECT_EQ(keys.getFloat("XP"), 12.5f);
    EXPECT_EQ(keys.size(), 3u);
    EXPECT_FALSE(keys.dirty());
}

TEST_F(KeyStoreTest, FlushSavesEachChangedKeyOnceWithItsLatestValue) {
    saved.initial = {{"Coins", 10000}, {"City", 2}, {"Level", 1}};
    KeyStore& keys = open();
    keys.setInt("Coins", 9000);
    keys.setInt("Coins", 8000);
    keys.deleteKey("City");
    keys.setString("Player", "Bo");
    keys.setInt("Acc", 1);
    keys.deleteKey("Acc");    // never saved, deleted again: the deletion is sent anyway
    keys.setInt("Level", 1);  // unchanged
    ASSERT_TRUE(keys.flush());

    ASSERT_EQ(saved.writes.size(), 1u);
    auto changes = asMap(saved.writes[0]);
    // Seven calls leave four changes: Coins goes out once as 8000, and Level not at all because it
    // already was 1. The size is checked before the lookups because operator[] makes an empty
    // entry for an absent key, and that would look like a deletion.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes["Coins"], KeyValue(8000));
    EXPECT_EQ(changes["City"], std::nullopt);
    EXPECT_EQ(changes["Player"], KeyValue(std::string("Bo")));
    EXPECT_EQ(changes["Acc"], std::nullopt);
    EXPECT_FALSE(keys.dirty());

    ASSERT_TRUE(keys.flush());
    EXPECT_EQ(saved.writes.size(), 1u) << "nothing changed, nothing to write";
}

TEST_F(KeyStoreTest, UnchangedWritesAreNotSavedAgain) {
    KeyStore& keys = open();
    keys.setInt("Gear", 2);
    keys.setFloat("Revs", 0.5f);
    keys.setString("Plate", "RG 1");
    ASSERT_TRUE(keys.flush());
    keys.setInt("Gear", 2);
    keys.setFloat("Revs", 0.5f);
    keys.setString("Plate", "RG 1");
    EXPECT_FALSE(keys.dirty());
    keys.setFloat("Revs", -0.0f);  // same number, other bits
    keys.setFloat("CarSpeed", 0.0f);
    keys.setFloat("CarSpeed", -0.0f);
    ASSERT_TRUE(keys.flush());
    ASSERT_EQ(saved.writes.size(), 2u);
    // The two changes are Revs and CarSpeed. Both writes to CarSpeed fall between flushes and
    // merge into one, while Gear and Plate were rewritten with equal values and stay out.
    EXPECT_EQ(saved.writes[1].size(), 2u);
}

TEST_F(KeyStoreTest, RefusedWriteKeepsKeysDirtyUntilALaterFlushSavesThem) {
    KeyStore& keys = open();
    saved.accept = false;
    keys.setInt("Coins", 5);
    keys.setInt("Find", 1);
    // The key is created and deleted before the refused flush, so a deletion, too, must survive
    // the refusal.
    keys.deleteKey("Find");
    EXPECT_FALSE(keys.flush());
    EXPECT_TRUE(keys.dirty());
    EXPECT_EQ(keys.getInt("Coins"), 5);

    keys.setInt("Coins", 6);
    saved.accept = true;
    EXPECT_TRUE(keys.flush());
    // The refused batch is the first of the two. The second carries 6, the value at the time of
    // the retry, and not the 5 that was refused.
    ASSERT_EQ(saved.writes.size(), 2u);
    auto changes = asMap(saved.writes[1]);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes["Coins"], KeyValue(6));
    EXPECT_EQ(changes["Find"], std::nullopt);
    EXPECT_FALSE(keys.dirty());
}

TEST_F(KeyStoreTest, DeletedThenRewrittenKeyIsSavedWithItsNewValue) {
    saved.initial = {{"Streak", 3}};
    KeyStore& keys = open();
    keys.deleteKey("Streak");
    // The new value equals the saved one but must still be sent: the deletion before it has
    // already made the key dirty, and leaving the rewrite out could lose the key.
    keys.setInt("Streak", 3);
    EXPECT_EQ(keys.size(), 1u);
    ASSERT_TRUE(keys.flush());
    auto changes = asMap(saved.writes.at(0));
    EXPECT_EQ(changes["Streak"], KeyValue(3));
    EXPECT_EQ(keys.getInt("Streak"), 3);
}

TEST_F(KeyStoreTest, DeleteAllSavesADeletionForEveryKey) {
    saved.initial = {{"Coins", 1}, {"XP", 2.0f}};
    KeyStore& keys = open();
    keys.setInt("Gear", 1);
    keys.deleteAll();
    EXPECT_EQ(keys.size(), 0u);
    EXPECT_FALSE(keys.hasKey("Coins"));
    ASSERT_TRUE(keys.flush());
    auto changes = asMap(saved.writes.at(0));
    // Two loaded keys and Gear, which was never saved but still gets a deletion.
    EXPECT_EQ(changes.size(), 3u);
    for (const auto& [key, value] : changes) EXPECT_EQ(value, std::nullopt) << key;
}

TEST_F(KeyStoreTest, FlushIfDueSavesAtMostOncePerInterval) {
    KeyStore& keys = open();
    // The times are passed in, so the test needs no sleeping, and just the distances between them
    // matter. The first call saves at once, half an interval later the change has to wait, and at
    // exactly one interval it is due.
    const KeyStore::Clock::time_point start{std::chrono::seconds(1)};
    keys.setInt("Gear", 1);
    keys.flushIfDue(start);
    EXPECT_EQ(saved.writes.size(), 1u);
    keys.setInt("Gear", 2);
    keys.flushIfDue(start + KeyStore::kFlushInterval / 2);
    EXPECT_EQ(saved.writes.size(), 1u);
    EXPECT_TRUE(keys.dirty());
    keys.flushIfDue(start + KeyStore::kFlushInterval);
    EXPECT_EQ(saved.writes.size(), 2u);
    keys.flushIfDue(start + std::chrono::seconds(5));  // nothing dirty: nothing written
    EXPECT_EQ(saved.writes.size(), 2u);
}

TEST_F(KeyStoreTest, DestroyingTheStoreSavesWhatIsDirty) {
    open().setInt("Coins", 42);
    // Nothing has called flush() by now, so the single batch comes from the destructor.
    store.reset();
    ASSERT_EQ(saved.writes.size(), 1u);
    EXPECT_EQ(asMap(saved.writes[0])["Coins"], KeyValue(42));
}

}  // namespace
