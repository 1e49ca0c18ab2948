/*
 * Feeds argument lists to the command line parser and checks the options or the error that come
 * back. A parse is good when ok() holds; otherwise the error text says why. The lists hold the
 * arguments alone, without a program name in front.
 */
#include <gtest/gtest.h>

#include "engine/core/app/LaunchOptions.h"

using namespace engine;

namespace {

TEST(LaunchOptions, NoArgumentsGiveTheDefaults) {
    LaunchParse p = parseLaunchOptions({});
    ASSERT_TRUE(p.ok());
    EXPECT_FALSE(p.options.scene.has_value());
    EXPECT_FALSE(p.options.headless);
    EXPECT_EQ(p.options.frames, LaunchOptions::kUntilClosed);
    EXPECT_EQ(p.options.width, 1280);
    EXPECT_EQ(p.options.height, 720);
    EXPECT_EQ(p.options.preset, "low");
}

TEST(LaunchOptions, ReadsEveryOption) {
    LaunchParse p = parseLaunchOptions({"--scene", "test-ground", "--frames", "120", "--screenshot",
                                        "shot.png", "--data-dir", "/tmp/d", "--window", "800x600",
                                        "--fullscreen", "--preset", "high"});
    ASSERT_TRUE(p.ok()) << p.error;
    // The scene is optional, and comparing it with a string is also false when it is unset.
    EXPECT_EQ(p.options.scene, "test-ground");
    EXPECT_EQ(p.options.frames, 120);
    EXPECT_EQ(p.options.screenshot, "shot.png");
    EXPECT_EQ(p.options.dataDir, "/tmp/d");
    EXPECT_EQ(p.options.width, 800);
    EXPECT_EQ(p.options.height, 600);
    EXPECT_TRUE(p.options.fullscreen);
    EXPECT_EQ(p.options.preset, "high");
    EXPECT_TRUE(parseLaunchOptions({"--headless", "--help"}).options.help);
}

TEST(LaunchOptions, RefusesWhatItCannotUse) {
    // Among these are missing values, numbers that are zero, negative or followed by other
    // characters, and malformed sizes. The last entry is different: both options are known, but a
    // run without a window refuses to take a screenshot.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},          {"--frames", "0"},
        {"--frames", "-3"},    {"--frames", "12x"},
        {"--window", "800"},   {"--window", "0x600"},
        {"--window", "ax600"}, {"--window", "800x600x2"},
        {"--preset", "ultra"}, {"--scene", ""},
        {"--bogus"},           {"--headless", "--screenshot", "a.png"},
    };
    for (const auto& args : bad) {
        LaunchParse p = parseLaunchOptions(args);
        // Prints the first two arguments at most, enough to tell which entry was accepted by
        // mistake.
        EXPECT_FALSE(p.ok()) << args.front() << (args.size() > 1 ? " " + args[1] : "");
    }
    EXPECT_NE(parseLaunchOptions({"--bogus"}).error.find("--bogus"), std::string::npos)
        << "the message names the option";
}

TEST(LaunchOptions, UsageListsEveryOption) {
    std::string usage = launchUsage();
    // This list is kept by hand, so a new option has to be added here for its usage text to be
    // checked.
    for (const char* o : {"--scene", "--headless", "--frames", "--screenshot", "--data-dir",
                          "--window", "--fullscreen", "--preset", "--help"})
        EXPECT_NE(usage.find(o), std::string::npos) << o;
}

}  // namespace
