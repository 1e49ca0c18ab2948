#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "RenderFixture.h"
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
    platform::RgbImage screenshot(const std::string& scene) {
        std::string file = (folder / (scene + ".png")).string();
        EXPECT_EQ(
            run("--scene " + scene + " --frames 120 --window 640x360 --screenshot '" + file + "'"),
            0)
            << "see " << (folder / "log.txt");
        return platform::readPng(file);
    }
    fs::path folder;
};

struct Average {
    float r = 0, g = 0, b = 0;
};
// The mean colour of a rectangle given in fractions of the picture.
Average average(const platform::RgbImage& image, float x0, float y0, float x1, float y1) {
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
float changedShare(const platform::RgbImage& a, const platform::RgbImage& b, float x0, float y0,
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

TEST_F(RedlineCommandTest, TheTestGroundShowsSkyGroundAndTheCar) {
    platform::RgbImage image = screenshot("test-ground");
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
}

TEST_F(RedlineCommandTest, TheDrivingTestGroundAddsTheOnScreenControls) {
    platform::RgbImage plain = screenshot("test-ground");
    platform::RgbImage driving = screenshot("test-ground-driving");
    // The steering buttons and the pedals cover most of the bottom corners: their dark plates
    // and light symbols change most pixels there clearly (a mean colour would let the two
    // cancel out).
    EXPECT_GT(changedShare(plain, driving, 0.02f, 0.8f, 0.25f, 0.95f, 60), 0.6f);
    EXPECT_GT(changedShare(plain, driving, 0.75f, 0.8f, 0.98f, 0.95f, 60), 0.6f);
}

TEST_F(RedlineCommandTest, HeadlessRunsWithoutADisplay) {
    EXPECT_EQ(run("--headless --scene test-ground --frames 60", "env -u DISPLAY"), 0);
    EXPECT_EQ(run("--headless --frames 60", "env -u DISPLAY"), 0) << "the default start scene";
}

TEST_F(RedlineCommandTest, EndsCleanlyOnTerminationSignals) {
    // The game runs until told to stop; timeout passes on the game's own exit status. In the
    // foreground it signals the game once: a second signal would end it at once, by design.
    for (const char* signal : {"TERM", "INT"}) {
        EXPECT_EQ(run("--scene test-ground",
                      std::string("timeout --foreground --preserve-status -s ") + signal + " 3"),
                  0)
            << "windowed, SIG" << signal;
        EXPECT_EQ(run("--headless --scene test-ground",
                      std::string("timeout --foreground --preserve-status -s ") + signal +
                          " 1 env -u DISPLAY"),
                  0)
            << "headless, SIG" << signal;
    }
}

TEST_F(RedlineCommandTest, RefusesWhatItCannotDo) {
    EXPECT_EQ(run("--scene nowhere --headless --frames 1"), 2);
    EXPECT_EQ(run("--frames none"), 2);
    EXPECT_EQ(run("--help"), 0);
}

}  // namespace
