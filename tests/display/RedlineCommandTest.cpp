#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>

#include "RenderFixture.h"
#include "engine/core/ExitSignals.h"
#include "engine/platform/PngFile.h"

namespace {

namespace fs = std::filesystem;

// Runs the redline command in a data folder of its own; returns its exit status.
class RedlineCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("redline-command-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    int run(const std::string& args, const std::string& environment = "") {
        std::string command = environment + " env ALSOFT_DRIVERS=null " + REDLINE_COMMAND +
                              " --data-dir '" + (folder / "data").string() + "' " + args + " >'" +
                              (folder / "out.txt").string() + "' 2>'" +
                              (folder / "log.txt").string() + "'";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string readFile(const char* name) const {
        std::ifstream in(folder / name);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string readLog() const { return readFile("log.txt"); }
    std::string readOutput() const { return readFile("out.txt"); }
    engine::RgbImage screenshot(const std::string& scene, int frames = 120) {
        std::string file = (folder / (scene + std::to_string(frames) + ".png")).string();
        EXPECT_EQ(run("--scene " + scene + " --frames " + std::to_string(frames) +
                      " --window 640x360 --screenshot '" + file + "'"),
                  0)
            << "see " << (folder / "log.txt");
        return engine::readPng(file);
    }
    fs::path folder;
};

struct Average {
    float r = 0, g = 0, b = 0;
};
// The mean colour of a rectangle given in fractions of the picture.
Average average(const engine::RgbImage& image, float x0, float y0, float x1, float y1) {
    Average a;
    int n = 0;
    for (int y = int(y0 * image.height); y < int(y1 * image.height); ++y)
        for (int x = int(x0 * image.width); x < int(x1 * image.width); ++x, ++n) {
            const auto* p = &image.pixels[(size_t(y) * image.width + x) * 3];
            a.r += p[0], a.g += p[1], a.b += p[2];
        }
    if (n) a.r /= n, a.g /= n, a.b /= n;
    return a;
}
float difference(Average a, Average b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
// The share of a rectangle's pixels (given in fractions of the pictures) whose colour differs
// between two pictures by more than `by`, summed over the channels.
float changedShare(const engine::RgbImage& a, const engine::RgbImage& b, float x0, float y0,
                   float x1, float y1, int by) {
    int n = 0, changed = 0;
    for (int y = int(y0 * a.height); y < int(y1 * a.height); ++y)
        for (int x = int(x0 * a.width); x < int(x1 * a.width); ++x, ++n) {
            size_t i = (size_t(y) * a.width + x) * 3;
            int d = 0;
            for (int k = 0; k < 3; ++k) d += std::abs(int(a.pixels[i + k]) - int(b.pixels[i + k]));
            changed += d > by;
        }
    return n ? float(changed) / float(n) : 0.0f;
}

// A rectangle of a picture, given in fractions of it.
engine::RgbImage crop(const engine::RgbImage& image, float x0, float y0, float x1, float y1) {
    engine::RgbImage part;
    int left = int(x0 * image.width), top = int(y0 * image.height);
    part.width = int(x1 * image.width) - left;
    part.height = int(y1 * image.height) - top;
    for (int y = top; y < top + part.height; ++y) {
        auto row = image.pixels.begin() + (size_t(y) * image.width + left) * 3;
        part.pixels.insert(part.pixels.end(), row, row + size_t(part.width) * 3);
    }
    return part;
}

// The share of a rectangle's pixels (in fractions of the pictures) that are white in the
// second picture and were not in the first.
float turnedWhiteShare(const engine::RgbImage& a, const engine::RgbImage& b, float x0, float y0,
                       float x1, float y1) {
    auto white = [](const engine::RgbImage& image, size_t i) {
        return std::min({image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]}) > 200;
    };
    int n = 0, turned = 0;
    for (int y = int(y0 * a.height); y < int(y1 * a.height); ++y)
        for (int x = int(x0 * a.width); x < int(x1 * a.width); ++x, ++n) {
            size_t i = (size_t(y) * a.width + x) * 3;
            turned += white(b, i) && !white(a, i);
        }
    return n ? float(turned) / float(n) : 0.0f;
}

TEST_F(RedlineCommandTest, TheTestGroundShowsSkyGroundAndTheCar) {
    engine::RgbImage image = screenshot("test-ground");
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 360);
    EXPECT_GT(distinctColours(image), 20) << "a picture, not a blank screen";
    Average sky = average(image, 0.0f, 0.0f, 0.5f, 0.15f);
    EXPECT_GT(sky.b, sky.r + 30) << "blue sky above";
    // The car stands in the middle of the lower half, ahead of the camera.
    Average car = average(image, 0.44f, 0.5f, 0.56f, 0.62f);
    Average groundLeft = average(image, 0.02f, 0.5f, 0.14f, 0.62f);
    Average groundRight = average(image, 0.86f, 0.5f, 0.98f, 0.62f);
    EXPECT_GT(difference(car, groundLeft), 40);
    EXPECT_GT(difference(car, groundRight), 40);
    // A shaded body with glass, lamps, tyres and trim, not a flat cut-out: many shades where
    // the car stands (a car of flat boxes showed about a dozen).
    EXPECT_GT(distinctColours(crop(image, 0.43f, 0.46f, 0.57f, 0.66f)), 35);
}

TEST_F(RedlineCommandTest, TheDrivingTestGroundAddsTheOnScreenControls) {
    engine::RgbImage plain = screenshot("test-ground");
    engine::RgbImage driving = screenshot("test-ground-driving");
    // The steering buttons and the pedals cover most of the bottom corners: their dark plates
    // lie on dark asphalt, but their white borders and symbols turn many pixels there white
    // (a mean colour would let plates and symbols cancel out).
    EXPECT_GT(turnedWhiteShare(plain, driving, 0.02f, 0.8f, 0.25f, 0.95f), 0.04f);
    EXPECT_GT(turnedWhiteShare(plain, driving, 0.75f, 0.8f, 0.98f, 0.95f), 0.04f);
}

TEST_F(RedlineCommandTest, TheFirstFrameIsShotAsItWasDrawn) {
    engine::RgbImage first = screenshot("test-drive", 1);
    engine::RgbImage plain = screenshot("test-ground", 1);
    Average sky = average(first, 0.3f, 0.0f, 0.7f, 0.1f);
    EXPECT_GT(sky.b, sky.r + 30) << "the level's sky, not a blank first frame";
    // The steering buttons are drawn from the first frame on: their borders and arrows.
    EXPECT_GT(turnedWhiteShare(plain, first, 0.02f, 0.8f, 0.25f, 0.95f), 0.04f);
}

TEST_F(RedlineCommandTest, HeadlessRunsWithoutADisplay) {
    EXPECT_EQ(run("--headless --scene test-ground --frames 60", "env -u DISPLAY"), 0);
    EXPECT_EQ(run("--headless --frames 60", "env -u DISPLAY"), 0) << "the default start scene";
}

// The game started in the background with its log on a pipe, read as it comes.
class RunningGame {
  public:
    explicit RunningGame(const std::string& command) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(ends[1], STDOUT_FILENO);
            dup2(ends[1], STDERR_FILENO);
            close(ends[0]);
            close(ends[1]);
            execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
            _exit(127);
        }
        close(ends[1]);
        log_ = ends[0];
    }
    ~RunningGame() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(log_);
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    // Reads the log until a line holds the text; false if the game ended or took too long.
    bool waitForLine(const std::string& text, std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            for (size_t end; (end = pending_.find('\n')) != std::string::npos;) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                seen_ += line + "\n";
                if (line.find(text) != std::string::npos) return true;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{log_, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, int(left.count())) <= 0) return false;
            char buffer[4096];
            ssize_t n = read(log_, buffer, sizeof buffer);
            if (n <= 0) return false;
            pending_.append(buffer, size_t(n));
        }
    }
    void signal(int number) { kill(pid_, number); }
    // The exit status, or -1 if it did not end by itself in time (it is then killed).
    int exitStatus(std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& seen() const { return seen_; }

  private:
    pid_t pid_ = -1;
    int log_ = -1;
    std::string pending_, seen_;
};

TEST_F(RedlineCommandTest, EndsCleanlyOnTerminationSignals) {
    // Limits that only catch a game that hangs: the signal goes once the game says it runs.
    constexpr auto kStartLimit = std::chrono::seconds(60), kEndLimit = std::chrono::seconds(30);
    const std::string game = std::string("ALSOFT_DRIVERS=null ") + REDLINE_COMMAND +
                             " --data-dir '" + (folder / "data").string() + "' --scene test-ground";
    // SIGHUP is what a closed terminal sends.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        for (const std::string& command :
             {"env " + game, "env -u DISPLAY " + game + " --headless"}) {
            SCOPED_TRACE(std::string("SIG") + sigabbrev_np(signal) + ": " + command);
            RunningGame running(command);
            ASSERT_TRUE(running.waitForLine(engine::kRunningMessage, kStartLimit))
                << running.seen();
            running.signal(signal);
            EXPECT_EQ(running.exitStatus(kEndLimit), 0);
            running.waitForLine("never said", std::chrono::seconds(1));  // the rest of the log
            EXPECT_EQ(running.seen().find("[error]"), std::string::npos) << running.seen();
        }
    }
}

// An X server of its own without GLX, so OGRE cannot draw on it; it picks a free display
// number itself. Started directly rather than through xvfb-run, whose clean-up can fail (and
// change the exit status) when several servers come and go on one machine.
class DisplayWithoutGlx {
  public:
    DisplayWithoutGlx() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-extension", "GLX", "-nolisten",
                     "tcp", "-screen", "0", "640x480x24", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        char digits[16] = {};
        const ssize_t n = ::read(fds[0], digits, sizeof digits - 1);
        ::close(fds[0]);
        if (n > 0) display_ = ":" + std::string(digits, digits + std::strcspn(digits, "\n"));
    }
    ~DisplayWithoutGlx() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& name() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

TEST_F(RedlineCommandTest, WithoutAUsableDisplayTheWindowSaysWhatToTryAndTheGameExits1) {
    const DisplayWithoutGlx noGlx;
    ASSERT_FALSE(noGlx.name().empty()) << "Xvfb did not start";
    const std::string environments[] = {
        "env -u DISPLAY",
        "env DISPLAY=:999",
        "env DISPLAY=",
        "env SDL_VIDEODRIVER=dummy",
        "env SDL_VIDEODRIVER=offscreen",
        "env DISPLAY=" + noGlx.name(),  // an X display OGRE cannot draw on
    };
    for (const std::string& environment : environments) {
        SCOPED_TRACE(environment);
        EXPECT_EQ(run("--scene test-ground --frames 5", environment), 1);
        const std::string log = readLog();
        EXPECT_NE(log.find("[error] The window could not open: "), std::string::npos) << log;
        EXPECT_NE(log.find("--headless"), std::string::npos) << log;
    }
}

TEST_F(RedlineCommandTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    EXPECT_EQ(run("--scene test-ground --frames 5 --window 320x240 --screenshot /dev/full"), 1);
    const std::string log = readLog();
    EXPECT_NE(log.find("Could not write the screenshot /dev/full (No space left on device)"),
              std::string::npos)
        << log;
}

// A scenario in a window takes its pictures where it says: the car standing, then under way.
TEST_F(RedlineCommandTest, AScenarioTakesScreenshotsInAWindow) {
    std::string standing = (folder / "standing.png").string();
    std::string moving = (folder / "moving.png").string();
    std::string script = (folder / "shots.txt").string();
    std::ofstream(script) << "scene test-drive\nwait 1\nscreenshot \"" << standing
                          << "\"\ntap DrivingControls/GearSelector/GearD\n"
                             "press DrivingControls/GasPedal\nwait-until CarSpeed > 8 10\n"
                             "screenshot \""
                          << moving << "\"\n";
    ASSERT_EQ(run("--window 640x360 --script '" + script + "'"), 0) << "see " << folder;
    engine::RgbImage first = engine::readPng(standing), second = engine::readPng(moving);
    ASSERT_EQ(first.width, 640);
    ASSERT_EQ(second.height, 360);
    EXPECT_GT(distinctColours(first), 20) << "a picture, not a blank screen";
    // The speedometer's needle and number move, the ground streams past under the car.
    EXPECT_GT(changedShare(first, second, 0.51f, 0.72f, 0.64f, 0.95f, 60), 0.02f);
    EXPECT_GT(changedShare(first, second, 0.3f, 0.3f, 0.7f, 0.7f, 30), 0.1f);
}

TEST_F(RedlineCommandTest, RefusesWhatItCannotDo) {
    EXPECT_EQ(run("--scene nowhere --headless --frames 1"), 2);
    EXPECT_EQ(run("--frames none"), 2);
    EXPECT_EQ(run("--help"), 0);
}

TEST_F(RedlineCommandTest, HelpListsTheScenesAndMistakesAreNamed) {
    ASSERT_EQ(run("--help"), 0);
    EXPECT_NE(readOutput().find("0  intro"), std::string::npos) << readOutput();
    EXPECT_NE(readOutput().find("-  test-drive"), std::string::npos);

    EXPECT_EQ(run("--scene --headless"), 2);
    EXPECT_NE(readLog().find("--scene needs a value"), std::string::npos);
    EXPECT_EQ(run("--window 10x10"), 2);
    EXPECT_NE(readLog().find("at least 320x240"), std::string::npos) << readLog();
    EXPECT_EQ(run("--scene Test-Ground --headless --frames 1"), 0) << readLog();
}

}  // namespace
