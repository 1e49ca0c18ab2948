/*
 * Writes generated pictures as PNG files and checks both the way back through readPng and the
 * failures of writePng. A failure has to return false, put the system's reason into the problem
 * string and leave no partial file behind.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "engine/platform/PngFile.h"

namespace {

namespace fs = std::filesystem;

// A noisy picture, so that its PNG is far larger than a few kilobytes.
engine::RgbImage noise(int width, int height) {
    engine::RgbImage image{width, height, {}};
    image.pixels.resize(size_t(width) * height * 3);
    // A fixed seed gives the same picture on each run. Unsigned overflow wraps, and the shift
    // takes bits 16 to 23 because the low bits of such a generator repeat quickly.
    unsigned state = 12345;
    for (auto& p : image.pixels)
        p = static_cast<std::uint8_t>((state = state * 1103515245 + 12345) >> 16);
    return image;
}

TEST(PngFileTest, WritesAPictureThatReadsBackTheSame) {
    const fs::path file =
        fs::temp_directory_path() / ("png-" + std::to_string(::getpid()) + ".png");
    const engine::RgbImage image = noise(64, 32);
    // Starts non-empty to show that a successful write clears it.
    std::string problem = "unset";
    ASSERT_TRUE(engine::writePng(file.string(), image, &problem));
    EXPECT_EQ(problem, "");
    engine::RgbImage back = engine::readPng(file.string());
    fs::remove(file);
    EXPECT_EQ(back.width, 64);
    EXPECT_EQ(back.height, 32);
    EXPECT_TRUE(back.pixels == image.pixels);
}

TEST(PngFileTest, AWriteThatFailsIsReportedAndLeavesNoCutPicture) {
    std::string problem;
    // Each write to this device fails as if the disk were full.
    EXPECT_FALSE(engine::writePng("/dev/full", noise(64, 64), &problem));
    EXPECT_NE(problem.find("No space left"), std::string::npos) << problem;

    // A disk that fills up half-way through the file.
    const fs::path file =
        fs::temp_directory_path() / ("png-" + std::to_string(::getpid()) + "-full.png");
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);  // report EFBIG instead of killing the process
    rlimit limited = old;
    // Lowering the soft limit alone lets the process raise it again afterwards. The 256x256
    // picture has 196608 bytes of noise, far beyond 4096.
    limited.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limited);
    const bool written = engine::writePng(file.string(), noise(256, 256), &problem);
    // The limit holds for the whole process, so it is lifted before a failing check could print to
    // a log file.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_FALSE(problem.empty());
    EXPECT_FALSE(fs::exists(file)) << "a cut picture is left behind";
    fs::remove(file);

    EXPECT_FALSE(engine::writePng("/nonexistent-folder/shot.png", noise(8, 8), &problem));
    EXPECT_NE(problem.find("No such file"), std::string::npos) << problem;
}

}  // namespace
