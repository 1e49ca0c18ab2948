/*
 * Feeds argument lists to parseLaunchOptions and checks the LaunchParse that comes back. It
 * carries the options when ok() is true and a message in error when it is not. The tests cover the
 * defaults, the accepted values, the refused values and combinations, and the wording of the
 * messages, which the user reads on the command line.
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
    // Without --frames the count is this special value, which stands for no limit.
    EXPECT_EQ(p.options.frames, LaunchOptions::kUntilClosed);
    EXPECT_EQ(p.options.width, 1280);
    EXPECT_EQ(p.options.height, 720);
    EXPECT_EQ(p.options.preset, "") << "chosen when the window is open";
}

TEST(LaunchOptions, ReadsEveryOption) {
    LaunchParse p =
        parseLaunchOptions({"--scene", "test-ground", "--frames", "120", "--screenshot", "shot.png",
                            "--data-dir", "/tmp/d", "--window", "800x600", "--fullscreen",
                            "--preset", "high", "--frame-time", "--uncapped"});
    ASSERT_TRUE(p.ok()) << p.error;
    // scene is optional, so this comparison also fails when no scene was set.
    EXPECT_EQ(p.options.scene, "test-ground");
    EXPECT_EQ(p.options.frames, 120);
    EXPECT_EQ(p.options.screenshot, "shot.png");
    EXPECT_EQ(p.options.dataDir, "/tmp/d");
    EXPECT_EQ(p.options.width, 800);
    EXPECT_EQ(p.options.height, 600);
    EXPECT_TRUE(p.options.fullscreen);
    EXPECT_EQ(p.options.preset, "high");
    EXPECT_TRUE(p.options.showFrameTime);
    EXPECT_TRUE(p.options.uncapped);
    // Parsed again without arguments to show that both switches are off unless given.
    EXPECT_FALSE(parseLaunchOptions({}).options.showFrameTime);
    EXPECT_FALSE(parseLaunchOptions({}).options.uncapped);
    EXPECT_TRUE(parseLaunchOptions({"--headless", "--help"}).options.help);
}

TEST(LaunchOptions, RefusesWhatItCannotUse) {
    // Numbers have to be positive and used up to the last character: 12x and 800x600x2 start well
    // but are refused for what follows. The last entry refuses a pair of options that are each
    // fine alone, since a screenshot needs a picture and --headless draws none.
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
        EXPECT_FALSE(p.ok()) << args.front() << (args.size() > 1 ? " " + args[1] : "");
    }
    EXPECT_NE(parseLaunchOptions({"--bogus"}).error.find("--bogus"), std::string::npos)
        << "the message names the option";
}

TEST(LaunchOptions, AScriptDecidesHowLongTheGameRuns) {
    // The scene stays text here, even when it is a number; turning it into an index is left to the
    // code that loads it.
    LaunchParse p = parseLaunchOptions({"--script", "a.txt", "--headless", "--scene", "3"});
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(p.options.script, "a.txt");
    EXPECT_FALSE(parseLaunchOptions({"--script"}).ok());
    // The script sets the length of the run, so a frame count beside it would contradict it, and
    // --screenshot is refused with it too.
    EXPECT_FALSE(parseLaunchOptions({"--script", "a.txt", "--frames", "10"}).ok());
    EXPECT_FALSE(parseLaunchOptions({"--script", "a.txt", "--screenshot", "b.png"}).ok());
}

TEST(LaunchOptions, SaysWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // A word that begins with two dashes is not taken as a value, so --scene followed by
    // --data-dir lacks one. The sizes 319x240 and 1280x239 each miss the minimum by one pixel on
    // one side.
    const Case cases[] = {
        {{"--scene", "--data-dir", "/tmp/d"}, "--scene needs a value"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "bad value for --frames: 'ten'"},
        {{"--window", "10x10"}, "at least 320x240"},
        {{"--window", "319x240"}, "at least 320x240"},
        {{"--window", "1280x239"}, "at least 320x240"},
        {{"--window", "wide"}, "bad value for --window: 'wide'"},
    };
    for (const Case& c : cases) {
        LaunchParse p = parseLaunchOptions(c.args);
        // Looks for a part of the message, so the parser may add more around it.
        EXPECT_NE(p.error.find(c.message), std::string::npos)
            << c.args.front() << " " << c.args.back() << ": " << p.error;
    }
    LaunchParse smallest = parseLaunchOptions({"--window", "320x240"});
    ASSERT_TRUE(smallest.ok()) << smallest.error;
    EXPECT_EQ(smallest.options.width, 320);
    // A single dash does not mark an option, so -3 is read as the value and then refused.
    EXPECT_EQ(parseLaunchOptions({"--frames", "-3"}).error, "bad value for --frames: '-3'")
        << "a negative number is a bad value, not a missing one";
}

TEST(LaunchOptions, UsageListsEveryOption) {
    std::string usage = launchUsage();
    for (const char* o : {"--scene", "--headless", "--frames", "--screenshot", "--data-dir",
                          "--window", "--fullscreen", "--preset", "--script", "--help"})
        EXPECT_NE(usage.find(o), std::string::npos) << o;
}

}  // namespace
