/*
 * Turns scenario text into steps ready to run, or into a list of errors. read loads the file and
 * passes it to parse, which splits each line into words and has readLine find the command, check
 * the argument count and call the command's reader. A fault in a line is thrown as ScenarioFailure
 * and caught in parse's loop, so reading goes on and one pass reports every faulty line. Nothing
 * of the game runs here; the actions are only stored.
 */
#include "engine/core/script/ScenarioParser.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/script/NameHints.h"
#include "engine/core/script/ScenarioCommands.h"
#include "engine/core/script/ScenarioFailure.h"

namespace engine {

namespace {

// '\r' counts as space because the file is read in binary and getline removes only '\n', leaving
// it on lines that end in "\r\n".
bool space(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The quoted word that starts at `at` (on its opening quote); `at` ends past the closing one.
ScenarioWord quotedWord(std::string_view line, size_t& at) {
    size_t opened = at++;
    ScenarioWord word{"", true};
    while (at < line.size() && line[at] != '"') {
        // A backslash is dropped only before a quote or another backslash; elsewhere it stays, so
        // "shots\one" keeps it.
        if (line[at] == '\\' && at + 1 < line.size() &&
            (line[at + 1] == '"' || line[at + 1] == '\\'))
            ++at;
        word.text += line[at++];
    }
    if (at >= line.size())
        throw ScenarioFailure("the quote opened at column " + std::to_string(opened + 1) +
                              " is not closed");
    ++at;
    // Refuses "ab"c rather than reading it as two words. Here `at` is 4, the index after the
    // closing quote, which is also that quote's column counted from 1.
    if (at < line.size() && !space(line[at]) && line[at] != '#')
        throw ScenarioFailure("a space must follow the quote closed at column " +
                              std::to_string(at));
    return word;
}

std::vector<ScenarioWord> splitWords(std::string_view line) {
    std::vector<ScenarioWord> words;
    size_t at = 0;
    while (at < line.size()) {
        if (space(line[at])) {
            ++at;
        } else if (line[at] == '#') {
            break;
        } else if (line[at] == '"') {
            // The word is added even when nothing stands between the quotes, so "" can be given as
            // an argument.
            words.push_back(quotedWord(line, at));
        } else {
            // A bare word ends at a space or '#', not at a quote: in ab"c" the quotes are part of
            // the word.
            size_t start = at;
            while (at < line.size() && !space(line[at]) && line[at] != '#') ++at;
            words.push_back({std::string(line.substr(start, at - start)), false});
        }
    }
    return words;
}

std::string trimmed(std::string_view line) {
    size_t start = 0, end = line.size();
    while (start < end && space(line[start])) ++start;
    while (end > start && space(line[end - 1])) --end;
    return std::string(line.substr(start, end - start));
}

std::string plural(size_t n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

}  // namespace

ScenarioParser::ScenarioParser(const ScenarioCommands& commands, ScenarioSettings settings)
    : commands_(commands), settings_(settings) {}

ScenarioStep ScenarioParser::readLine(const std::vector<ScenarioWord>& words, int line) const {
    const std::string& name = words.front().text;
    const ScenarioCommand* command = commands_.find(name);
    if (!command) {
        std::string message = "unknown command \"" + name + "\"";
        if (auto near = nearestName(name, commands_.names()))
            message += " (did you mean \"" + *near + "\"?)";
        throw ScenarioFailure(message + "; the commands are " +
                              listNames(commands_.names(), commands_.names().size()));
    }
    std::vector<std::string> names = command->arguments();
    std::vector<ScenarioWord> args(words.begin() + 1, words.end());
    // names[args.size()] is the first argument not given: "hold Pedal" has one of two, so
    // names[1], SECONDS, is reported. The index is in range because required() is at most
    // names.size().
    if (args.size() < command->required())
        throw ScenarioFailure(name + " is missing " + names[args.size()] +
                              " (usage: " + command->usage + ")");
    if (args.size() > names.size())
        throw ScenarioFailure(name + " takes " + plural(names.size(), "argument") + ", not " +
                              std::to_string(args.size()) + " (usage: " + command->usage + ")");
    // The reader runs now and may throw for a bad argument; the action it returns waits for the
    // run. The text is left for parse to fill in, which has the whole line.
    return {line, "", command->read(ScenarioArgs(std::move(names), std::move(args), settings_))};
}

ScenarioParse ScenarioParser::parse(std::string_view text, const std::string& name) const {
    ScenarioParse result;
    result.scenario.name = name;
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines are skipped, so the numbers match those in the file.
        ++number;
        try {
            std::vector<ScenarioWord> words = splitWords(line);
            if (words.empty()) continue;
            ScenarioStep step = readLine(words, number);
            step.text = trimmed(line);
            result.scenario.steps.push_back(std::move(step));
        } catch (const ScenarioFailure& failure) {
            // The faulty line adds no step, but the good ones remain in the result, so a caller
            // must check ok() before running the scenario.
            result.errors.push_back(name + ":" + std::to_string(number) + ": " + failure.what() +
                                    "\n    " + trimmed(line));
        }
    }
    return result;
}

ScenarioParse ScenarioParser::read(const std::filesystem::path& file) const {
    ScenarioParse failed;
    std::error_code error;
    // The error_code overloads report a failed lookup through their result instead of throwing, so
    // it becomes an ordinary entry in errors.
    if (!std::filesystem::is_regular_file(file, error)) {
        bool exists = std::filesystem::exists(file, error);
        failed.errors.push_back("cannot read the scenario " + file.string() +
                                (exists ? ": it is not a file" : ": there is no such file"));
        return failed;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) {
        failed.errors.push_back("cannot read the scenario " + file.string());
        return failed;
    }
    return parse(text, file.string());
}

}  // namespace engine
