#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "TempFolder.h"
#include "engine/core/KeyStore.h"
#include "engine/core/SqliteKeyStore.h"
#include "engine/core/WalCheckpointer.h"

namespace {

using namespace std::chrono_literals;

// A failed ASSERT leaves this helper, not the calling test, which runs on with the failure
// recorded.
void exec(sqlite3* db, const char* sql) {
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

// A database in WAL mode with automatic checkpoints off: committed pages stay in the -wal
// until someone copies them.
class LogOnlyDatabase : public ::testing::Test {
  protected:
    LogOnlyDatabase() {
        sqlite3_open(file.c_str(), &db);
        exec(db, "PRAGMA journal_mode = WAL");
        exec(db, "PRAGMA wal_autocheckpoint = 0");
        exec(db, "CREATE TABLE t (v BLOB)");
    }
    ~LogOnlyDatabase() override { sqlite3_close(db); }
    void insertRow() { exec(db, "INSERT INTO t VALUES (zeroblob(4000))"); }
    void checkpointOnce() {
        engine::WalCheckpointer checkpointer(file, 10ms);
        for (int i = 0; i < 500 && checkpointer.completed() == 0; ++i)
            std::this_thread::sleep_for(5ms);
        EXPECT_GE(checkpointer.completed(), 1);
    }

    TempFolder folder;
    const std::filesystem::path file = folder.path() / "wal.db";
    const std::filesystem::path log = folder.path() / "wal.db-wal";
    sqlite3* db = nullptr;
};

TEST_F(LogOnlyDatabase, CheckpointerCopiesTheLogIntoTheDatabaseOffTheWritingConnection) {
    for (int i = 0; i < 50; ++i) insertRow();
    const auto before = std::filesystem::file_size(file);
    checkpointOnce();
    EXPECT_GT(std::filesystem::file_size(file), before + 50 * 4000)
        << "the rows reached the database file itself";
}

// Saves that follow each other too closely keep a passive copy from ever reaching the end of
// the log; a log past the limit is copied in full and emptied.
TEST_F(LogOnlyDatabase, CheckpointerEmptiesALogThatGrewPastTheLimit) {
    while (std::filesystem::file_size(log) <= 2 * engine::WalCheckpointer::kLogLimit) insertRow();
    checkpointOnce();
    EXPECT_LE(std::filesystem::file_size(log), std::uintmax_t(engine::WalCheckpointer::kLogLimit));
    insertRow();  // the log is still usable
}

TEST(WalCheckpointer, SavesKeepWorkingAndSurviveAReopenWhileItRuns) {
    TempFolder folder;
    {
        engine::KeyStore keys(std::make_unique<engine::SqliteKeyStore>(folder.path()));
        for (int i = 0; i < 200; ++i) {
            keys.setInt("Counter", i);
            ASSERT_TRUE(keys.flush());
        }
    }
    engine::KeyStore reopened(std::make_unique<engine::SqliteKeyStore>(folder.path()));
    EXPECT_EQ(reopened.getInt("Counter"), 199);
}

}  // namespace
