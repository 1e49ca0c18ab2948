#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {

// Copies a WAL database's log back into the database file on a thread of its own, so the
// game thread's saves never wait for the disk. SQLite would otherwise do this copy inside
// one of the game's saves every few hundred of them, stalling that frame for 15-20 ms.
class WalCheckpointer {
  public:
    static constexpr std::chrono::milliseconds kInterval{2000};

    explicit WalCheckpointer(std::filesystem::path file,
                             std::chrono::milliseconds interval = kInterval);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Checkpoints completed so far, for tests.
    int completed() const;

  private:
    void run();

    std::filesystem::path file_;
    std::chrono::milliseconds interval_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    int completed_ = 0;
    std::thread thread_;
};

}  // namespace engine
