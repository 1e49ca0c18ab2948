#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

// Copies a WAL database's log back into the database file on a thread of its own, so the
// game thread's saves never wait for the disk. SQLite would otherwise do this copy inside
// one of the game's saves every few hundred of them, stalling that frame for 15-20 ms.
// The copy never holds up a save, so saves that follow each other closely enough can keep it
// from ever reaching the end of the log, and the log would grow without end: a log found
// larger than kLogLimit is copied in full and emptied, the saves waiting that long.
class WalCheckpointer {
  public:
    static constexpr std::chrono::milliseconds kInterval{2000};
    static constexpr std::int64_t kLogLimit = 1 << 20;  // bytes

    explicit WalCheckpointer(std::filesystem::path file,
                             std::chrono::milliseconds interval = kInterval);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Checkpoints completed so far, for tests.
    int completed() const;

  private:
    void run();
    // One copy of the log into the database; true if it did its work.
    bool checkpoint(sqlite3* db) const;
    std::int64_t logSize() const;

    std::filesystem::path file_;
    std::chrono::milliseconds interval_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    int completed_ = 0;
    std::thread thread_;
};

}  // namespace engine
