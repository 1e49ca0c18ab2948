// A game process that is killed, or asked to quit by a signal, while it writes keys.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <thread>

#include "TempFolder.h"
#include "engine/core/Component.h"
#include "engine/core/DataDir.h"
#include "engine/core/ExitSignals.h"
#include "engine/core/GameObject.h"
#include "engine/core/SqliteKeyStore.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr int kBatchSize = 30;
constexpr float kFrame = 0.02f;
// Frames last this long in real time: the game runs four times faster than real time, and the
// kills below land at every point of the real-time save cycle.
constexpr auto kFramePace = std::chrono::milliseconds(5);
const int kFramesPerInterval = static_cast<int>(KeyStore::kFlushInterval / kFramePace);
constexpr unsigned kChildTimeLimitSeconds = 20;

std::string batchKey(int i) {
    return "Batch" + std::to_string(i);
}

// Each frame writes the frame's number into a batch of keys of every type; a save that is
// torn shows as keys that disagree.
class BatchWriter : public Component {
  public:
    explicit BatchWriter(int start) : number_(start) {}
    void update() override {
        ++number_;
        for (int i = 0; i < kBatchSize; ++i) keys().setInt(batchKey(i), number_);
        keys().setFloat("BatchFloat", static_cast<float>(number_));
        keys().setString("BatchText", std::to_string(number_));
    }
    int number() const { return number_; }

  private:
    int number_;
};

// What the child reports after each frame: the frame's number and when the frame ended.
struct FrameReport {
    int number;
    std::chrono::steady_clock::time_point ended;
};

// The child: a world on the saved store, reporting each finished frame down the pipe.
[[noreturn]] void runGame(const std::filesystem::path& folder, int report, bool untilExitSignal) {
    alarm(kChildTimeLimitSeconds);  // never outlive a test that went wrong
    if (untilExitSignal) installExitSignals();
    {
        World world(openKeyStore(folder));
        world.log().setEcho(false);
        auto& writer = world.scene().createObject("writer").addComponent<BatchWriter>(
            world.keys().getInt(batchKey(0)));
        while (!untilExitSignal || !exitRequested()) {
            world.frame(kFrame);
            FrameReport frame{writer.number(), std::chrono::steady_clock::now()};
            if (write(report, &frame, sizeof frame) != sizeof frame) break;
            std::this_thread::sleep_for(kFramePace);
        }
    }
    _exit(0);
}

struct Ending {
    std::map<int, std::chrono::steady_clock::time_point> ended;  // by frame number
    int lastReported = -1;  // the last frame the child finished
    int status = 0;
};

// Runs the game in a child process and sends it the signal after some frames.
Ending runGameUntil(const std::filesystem::path& folder, int signal, int frames,
                    bool untilExitSignal) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        runGame(folder, pipeEnds[1], untilExitSignal);
    }
    close(pipeEnds[1]);
    Ending ending;
    FrameReport frame{};
    int seen = 0;
    while (read(pipeEnds[0], &frame, sizeof frame) == sizeof frame) {
        ending.lastReported = frame.number;
        ending.ended[frame.number] = frame.ended;
        if (++seen == frames) kill(child, signal);
    }
    close(pipeEnds[0]);
    waitpid(child, &ending.status, 0);
    return ending;
}

class KeyStoreCrashTest : public ::testing::Test {
  protected:
    KeyStoreCrashTest() { log.setEcho(false); }

    // The batch as saved; fails the test if its keys disagree.
    int savedBatch() {
        auto keys = openKeyStore(folder.path());
        keys->attachLog(log);
        const int number = keys->getInt(batchKey(0));
        for (int i = 1; i < kBatchSize; ++i)
            EXPECT_EQ(keys->getInt(batchKey(i)), number) << batchKey(i);
        EXPECT_EQ(keys->getFloat("BatchFloat"), static_cast<float>(number));
        EXPECT_EQ(keys->getString("BatchText"), std::to_string(number));
        return number;
    }

    TempFolder folder;
    Log log;
};

TEST_F(KeyStoreCrashTest, KilledGameLosesOnlyTheLastFlushIntervalAndNeverHalfAFlush) {
    // Kills at every phase of the flush cycle, twice, so that some land inside a save.
    const int firstKill = 25, kills = 2 * (kFramesPerInterval + 1);
    int previous = 0;
    for (int frames = firstKill; frames < firstKill + kills; ++frames) {
        SCOPED_TRACE("killed after " + std::to_string(frames) + " frames");
        Ending ending = runGameUntil(folder.path(), SIGKILL, frames, false);
        ASSERT_TRUE(WIFSIGNALED(ending.status) && WTERMSIG(ending.status) == SIGKILL);
        ASSERT_GE(ending.lastReported, previous + frames);

        // The last frame began after the one before it ended; no save was due in it, so the
        // last save ended less than one interval before that.
        const int saved = savedBatch();
        EXPECT_LE(saved, ending.lastReported + 1);
        if (saved <= ending.lastReported) {
            ASSERT_TRUE(ending.ended.count(saved) && ending.ended.count(ending.lastReported - 1));
            EXPECT_GT(ending.ended[saved],
                      ending.ended[ending.lastReported - 1] - KeyStore::kFlushInterval)
                << "a write older than one interval and one frame was lost: saved frame " << saved
                << ", last frame " << ending.lastReported;
        }
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
        previous = saved;
    }
}

// A child process that makes a store in the folder and then waits to be killed; it says on
// the pipe when the store is open.
pid_t startFirstRun(const std::filesystem::path& folder, int opened) {
    pid_t child = fork();
    if (child == 0) {
        alarm(kChildTimeLimitSeconds);
        auto keys = openKeyStore(folder);
        char done = 1;
        if (write(opened, &done, 1) != 1) _exit(1);
        pause();
    }
    return child;
}

TEST_F(KeyStoreCrashTest, AFirstStartKilledAtAnyMomentLeavesNoSaveThatCountsAsDamaged) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // How long a first start takes here; the kills spread over that and a little beyond.
    const auto started = std::chrono::steady_clock::now();
    TempFolder timed;
    pid_t child = startFirstRun(timed.path(), pipeEnds[1]);
    char done = 0;
    ASSERT_EQ(read(pipeEnds[0], &done, 1), 1);
    const auto firstStart = std::chrono::steady_clock::now() - started;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    constexpr int kKills = 40;
    int completeStores = 0;
    for (int i = 0; i < kKills; ++i) {
        const auto delay = firstStart * 3 / 2 * i / kKills;
        SCOPED_TRACE("killed after " + std::to_string(delay.count()) + " ns");
        TempFolder fresh;
        child = startFirstRun(fresh.path(), pipeEnds[1]);
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        completeStores += std::filesystem::exists(fresh.path() / SqliteKeyStore::kFileName);

        auto keys = openKeyStore(fresh.path());
        keys->attachLog(log);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
        EXPECT_TRUE(filesStartingWith(fresh.path(), "keys.db.corrupt-").empty());
        log.clear();
    }
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    EXPECT_GT(completeStores, 0) << "some kills came after the store was made";
    EXPECT_LT(completeStores, kKills) << "some kills came while it was made";
}

class ExitSignalTest : public KeyStoreCrashTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExitSignalTest, EndsTheLoopAndSavesEveryWrite) {
    Ending ending = runGameUntil(folder.path(), GetParam(), 25, true);
    ASSERT_TRUE(WIFEXITED(ending.status)) << "the signal must not kill the game";
    EXPECT_EQ(WEXITSTATUS(ending.status), 0);
    EXPECT_EQ(savedBatch(), ending.lastReported) << "the last frames are saved on the way out";
    EXPECT_TRUE(log.lines().empty());
}

// SIGHUP is what a closed terminal sends.
INSTANTIATE_TEST_SUITE_P(Signals, ExitSignalTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) {
                             return std::string("SIG") + sigabbrev_np(info.param);
                         });

}  // namespace
