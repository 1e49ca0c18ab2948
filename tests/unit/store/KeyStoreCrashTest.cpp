// A game process that is killed, or asked to quit by a signal, while it writes keys.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

#include "TempFolder.h"
#include "engine/core/Component.h"
#include "engine/core/DataDir.h"
#include "engine/core/ExitSignals.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr int kBatchSize = 30;
constexpr float kFrame = 0.02f;
// A write is saved by the end of the frame in which the flush interval has passed since the
// last save; the frame's own length adds one frame.
const int kFramesUnsaved = static_cast<int>(std::lround(KeyStore::kFlushInterval / kFrame)) + 1;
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
            int number = writer.number();
            if (write(report, &number, sizeof number) != sizeof number) break;
        }
    }
    _exit(0);
}

struct Ending {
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
    int number = 0, seen = 0;
    while (read(pipeEnds[0], &number, sizeof number) == sizeof number) {
        ending.lastReported = number;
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
    const int firstKill = 30, kills = 4 * kFramesUnsaved;
    int previous = 0;
    for (int frames = firstKill; frames < firstKill + kills; ++frames) {
        SCOPED_TRACE("killed after " + std::to_string(frames) + " frames");
        Ending ending = runGameUntil(folder.path(), SIGKILL, frames, false);
        ASSERT_TRUE(WIFSIGNALED(ending.status) && WTERMSIG(ending.status) == SIGKILL);
        ASSERT_GE(ending.lastReported, previous + frames);

        const int saved = savedBatch();
        EXPECT_GE(saved, ending.lastReported - kFramesUnsaved)
            << "a write older than the interval was lost";
        EXPECT_LE(saved, ending.lastReported + 1);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
        previous = saved;
    }
}

class ExitSignalTest : public KeyStoreCrashTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExitSignalTest, EndsTheLoopAndSavesEveryWrite) {
    Ending ending = runGameUntil(folder.path(), GetParam(), 25, true);
    ASSERT_TRUE(WIFEXITED(ending.status)) << "the signal must not kill the game";
    EXPECT_EQ(WEXITSTATUS(ending.status), 0);
    EXPECT_EQ(savedBatch(), ending.lastReported) << "the last frames are saved on the way out";
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Signals, ExitSignalTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) {
                             return info.param == SIGINT ? "SIGINT" : "SIGTERM";
                         });

}  // namespace
