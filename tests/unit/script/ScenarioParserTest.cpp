/*
 * Tests the reading of scenario text into steps, without running them. The parser is given a
 * command table and options, and returns a result holding either usable steps or a list of errors.
 * The tests cover the wording and line number of errors, the steps kept from good text, commands
 * added to the table, and reading from disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/script/ScenarioArgs.h"
#include "engine/core/script/ScenarioParser.h"
#include "engine/core/script/StandardScenarioCommands.h"
#include "unit/store/TempFolder.h"

using namespace engine;

namespace {

// Parses as a run without a window would, which is what makes the screenshot row of the bad lines
// an error.
ScenarioParse parseHeadless(const std::string& text) {
    ScenarioCommands commands = standardScenarioCommands();
    return ScenarioParser(commands, {.windowed = false}).parse(text, "s.txt");
}

// The second text is a part of the message that must appear somewhere in it, not the whole
// message.
struct BadLine {
    const char* line;
    const char* says;
};

TEST(ScenarioParser, ABadLineIsNamedByItsNumberWithWhatIsWrong) {
    // Several rows sit just past a limit. 1e999 is too large for a double and 1e39 for a float,
    // whose largest value is about 3.4e38, while 3000000000 passes the int limit of 2147483647.
    // Columns count from 1: "expect-text Hud/Lap " is 20 characters, so the quote opens at column
    // 21, and the one after Lap closes at 25.
    const BadLine cases[] = {
        {"wiat 2", "unknown command \"wiat\" (did you mean \"wait\"?)"},
        {"fly 2", "unknown command \"fly\"; the commands are scene, set, seed, press,"},
        {"wait", "wait is missing SECONDS (usage: wait SECONDS)"},
        {"wait 1 2", "wait takes 1 argument, not 2 (usage: wait SECONDS)"},
        {"wait abc", "SECONDS must be a number, not \"abc\""},
        {"wait 2s", "SECONDS must be a number, not \"2s\""},
        {"wait \"2\"", "SECONDS must be a number, not \"2\""},
        {"wait nan", "SECONDS must be a number, not \"nan\""},
        {"wait 1e999", "SECONDS must be a number, not \"1e999\""},
        {"wait -1", "SECONDS must be 0 or more, not \"-1\""},
        {"set Coins int 1.5", "VALUE must be a whole number from -2147483648 to 2147483647"},
        {"set Coins int 3000000000", "VALUE must be a whole number"},
        {"set Coins integer 1", "expected int, float or string, not \"integer\""},
        {"set XP float 1e39", "VALUE must be from"},
        {"set Player string", "set is missing VALUE (usage: set KEY int|float|string VALUE)"},
        {"expect Coins =< 3", "OP must be ==, !=, <, <=, > or >=, not \"=<\""},
        {"expect Coins ==", "expect is missing VALUE"},
        {"wait-until CarSpeed > 10", "wait-until is missing TIMEOUT"},
        {"wait-until CarSpeed > 10 soon", "TIMEOUT must be a number, not \"soon\""},
        {"key Spce down", "NAME must be a key, not \"Spce\" (did you mean \"Space\"?)"},
        {"key Hyper down", "NAME must be a key: A to Z, 0 to 9"},
        {"key Space pressed", "expected down or up, not \"pressed\""},
        {"steer 1.5", "VALUE must be from -1 to 1, not \"1.5\""},
        {"hold DrivingControls/GasPedal", "hold is missing SECONDS"},
        {"speed 0", "N must be from 0.01 to 10000, not \"0\""},
        {"speed fast", "N must be a number, not \"fast\""},
        {"seed -1", "N must be a whole number, 0 or more, not \"-1\""},
        {"seed 1.5", "N must be a whole number from"},
        {"screenshot a.png", "screenshot needs a window: run the scenario without --headless"},
        {"expect-text Hud/Lap \"Lap 1", "the quote opened at column 21 is not closed"},
        {"expect-text Hud/Lap \"Lap\"1", "a space must follow the quote closed at column 25"},
    };
    for (const BadLine& c : cases) {
        ScenarioParse parse =
            parseHeadless("scene test-drive\n# a comment\n\n" + std::string(c.line) + "\nwait 1\n");
        ASSERT_EQ(parse.errors.size(), 1u) << c.line;
        const std::string& error = parse.errors[0];
        EXPECT_EQ(error.rfind("s.txt:4: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // The message carries the faulty line itself on a new line, indented by four spaces.
        EXPECT_NE(error.find("\n    " + std::string(c.line)), std::string::npos)
            << "the line is shown: " << error;
    }
}

TEST(ScenarioParser, EveryFaultIsReportedAtOnceInLineOrder) {
    ScenarioParse parse = parseHeadless("wait x\nscene test-drive\nwiat 1\nsteer 9\nwait 1\n");
    ASSERT_EQ(parse.errors.size(), 3u);
    EXPECT_EQ(parse.errors[0].rfind("s.txt:1: ", 0), 0u);
    EXPECT_EQ(parse.errors[1].rfind("s.txt:3: ", 0), 0u);
    EXPECT_EQ(parse.errors[2].rfind("s.txt:4: ", 0), 0u);
}

TEST(ScenarioParser, AGoodScenarioKeepsItsStepsWithTheirLines) {
    ScenarioParse parse = parseHeadless(
        "# drive off\n"
        "set Car int 0   # the car\n"
        "scene 3\n"
        "\t\n"
        "hold DrivingControls/GasPedal 2.5\n"
        "expect CarSpeed >= +1e0\n"
        "key f5 DOWN\n"
        "speed max\n"
        "expect-text Hud/Lap \"Lap #1 of \\\"3\\\"\"  # quoted, with a # inside\n");
    ASSERT_TRUE(parse.ok()) << parse.errors[0];
    std::vector<int> lines;
    for (const ScenarioStep& step : parse.scenario.steps) lines.push_back(step.line);
    EXPECT_EQ(lines, (std::vector<int>{2, 3, 5, 6, 7, 8, 9}));
    // A step keeps its line as written, trailing comment included.
    EXPECT_EQ(parse.scenario.steps[0].text, "set Car int 0   # the car");
    EXPECT_EQ(parse.scenario.name, "s.txt");
}

TEST(ScenarioParser, AWindowAllowsScreenshots) {
    ScenarioCommands commands = standardScenarioCommands();
    ScenarioParse parse =
        ScenarioParser(commands, {.windowed = true}).parse("screenshot \"a b.png\"\n", "s.txt");
    EXPECT_TRUE(parse.ok());
}

// A game adds its own commands to the table; the reader hands them their words as written.
TEST(ScenarioParser, AnAddedCommandGetsItsWordsAndMayLeaveOutOptionalOnes) {
    // The usage text doubles as the rule for the argument count: STAGE is required, and LAPS in
    // brackets may be left out. The callback runs while parsing and returns the action for a later
    // run, which is why seen fills up here although nothing is played.
    ScenarioCommands commands = standardScenarioCommands();
    std::vector<std::vector<ScenarioWord>> seen;
    commands.add({"drive STAGE [LAPS]", "drive a stage", [&](const ScenarioArgs& args) {
                      std::vector<ScenarioWord> words;
                      for (size_t i = 0; i < args.count(); ++i)
                          words.push_back({args.text(i), args.quoted(i)});
                      seen.push_back(words);
                      return ScenarioAction([](ScenarioContext&) {});
                  }});
    ScenarioParser parser(commands, {});
    ASSERT_TRUE(parser.parse("drive track\ndrive \"race #2\" 3\n", "s.txt").ok());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].size(), 1u);
    EXPECT_EQ(seen[0][0].text, "track");
    ASSERT_EQ(seen[1].size(), 2u);
    EXPECT_EQ(seen[1][0].text, "race #2");
    EXPECT_TRUE(seen[1][0].quoted);
    EXPECT_FALSE(seen[1][1].quoted);
    // Three words are one more than the two that the usage text allows.
    ScenarioParse tooMany = parser.parse("drive a 1 2\n", "s.txt");
    ASSERT_EQ(tooMany.errors.size(), 1u);
    EXPECT_NE(tooMany.errors[0].find("drive takes 2 arguments, not 3"), std::string::npos);
    EXPECT_NE(commands.help().find("drive STAGE [LAPS]"), std::string::npos);
}

TEST(ScenarioParser, AFileThatCannotBeReadSaysSo) {
    TempFolder folder;
    ScenarioCommands commands = standardScenarioCommands();
    ScenarioParser parser(commands, {});
    ScenarioParse missing = parser.read(folder.path() / "none.txt");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_NE(missing.errors[0].find("none.txt: there is no such file"), std::string::npos);
    ScenarioParse folderItself = parser.read(folder.path());
    ASSERT_EQ(folderItself.errors.size(), 1u);
    EXPECT_NE(folderItself.errors[0].find("it is not a file"), std::string::npos);
    writeBytes(folder.path() / "ok.txt", "wait 1\r\nwait 2\r\n");
    // If the carriage return stayed on the word, "1\r" would not read as a number and both waits
    // would be refused.
    ScenarioParse ok = parser.read(folder.path() / "ok.txt");
    ASSERT_TRUE(ok.ok()) << ok.errors[0];
    EXPECT_EQ(ok.scenario.steps.size(), 2u) << "Windows line ends read as any other";
}

}  // namespace
