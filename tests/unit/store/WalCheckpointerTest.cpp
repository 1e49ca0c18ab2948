/*
 * Checks that logged SQLite pages reach the database file while the writing connection stays open,
 * and that values saved through a key store survive a reopen. The first test drives sqlite3
 * directly to control when pages are copied; the second goes through KeyStore and SqliteKeyStore.
 */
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

// With automatic checkpoints off, committed pages stay in the -wal until someone copies them.
TEST(WalCheckpointer, CopiesTheLogIntoTheDatabaseOffTheWritingConnection) {
    TempFolder folder;
    const auto file = folder.path() / "wal.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    exec(db, "PRAGMA journal_mode = WAL");
    exec(db, "PRAGMA wal_autocheckpoint = 0");
    exec(db, "CREATE TABLE t (v BLOB)");
    for (int i = 0; i < 50; ++i) exec(db, "INSERT INTO t VALUES (zeroblob(4000))");
    // Measured while the rows are still in the log, so later growth comes from the checkpointer.
    const auto before = std::filesystem::file_size(file);

    engine::WalCheckpointer checkpointer(file, 10ms);
    // Polls for at most 500 x 5 ms = 2.5 s and stops at the first completed pass.
    for (int i = 0; i < 500 && checkpointer.completed() == 0; ++i) std::this_thread::sleep_for(5ms);
    EXPECT_GE(checkpointer.completed(), 1);
    // The file must grow by more than the 200,000 bytes of row data. This has to be checked before
    // sqlite3_close, since closing the last connection checkpoints by itself.
    EXPECT_GT(std::filesystem::file_size(file), before + 50 * 4000)
        << "the rows reached the database file itself";
    sqlite3_close(db);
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
