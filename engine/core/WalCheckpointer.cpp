#include "engine/core/WalCheckpointer.h"

#include <sqlite3.h>

#include <system_error>

namespace engine {

namespace {
// How long emptying the log waits for a save in progress to end.
constexpr int kBusyTimeoutMs = 1000;
}  // namespace

WalCheckpointer::WalCheckpointer(std::filesystem::path file, std::chrono::milliseconds interval)
    : file_(std::move(file)), interval_(interval), thread_([this] { run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

int WalCheckpointer::completed() const {
    std::lock_guard lock(mutex_);
    return completed_;
}

void WalCheckpointer::run() {
    sqlite3* db = nullptr;
    // A connection of this thread's own; it never writes keys.
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        sqlite3_close_v2(db);
        return;
    }
    // This connection closing must leave the log alone; the game's own connection closes last.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // A connection learns that the file is in WAL mode only when it first reads it; until
    // then a checkpoint quietly does nothing.
    sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, interval_, [this] { return stopping_; })) {
        lock.unlock();
        bool done = checkpoint(db);
        lock.lock();
        if (done) ++completed_;
    }
    lock.unlock();
    sqlite3_close_v2(db);
}

bool WalCheckpointer::checkpoint(sqlite3* db) const {
    // Passive: copies what no reader needs and never blocks the game's writes.
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) !=
        SQLITE_OK)
        return false;
    if (logSize() <= kLogLimit) return true;
    // Truncate: waits for the save in progress, copies the rest and empties the log file.
    return sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
           SQLITE_OK;
}

std::int64_t WalCheckpointer::logSize() const {
    std::error_code ec;
    auto size = std::filesystem::file_size(file_.native() + "-wal", ec);
    return ec ? 0 : static_cast<std::int64_t>(size);
}

}  // namespace engine
