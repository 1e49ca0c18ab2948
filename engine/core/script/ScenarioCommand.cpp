/*
 * Derives a command's name, argument names and required count from its usage string, splitting it
 * on white space at each call. The usage is thus the single source for both the help and the
 * argument checks, and its spelling matters: "down|up" without spaces is one argument.
 */
#include "engine/core/script/ScenarioCommand.h"

#include <sstream>

namespace engine {

namespace {

// The size test keeps a bare "[]" from counting as an optional argument with no name.
bool optional(const std::string& word) {
    return word.size() > 2 && word.front() == '[' && word.back() == ']';
}

std::vector<std::string> usageWords(const std::string& usage) {
    std::istringstream in(usage);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

std::string ScenarioCommand::name() const {
    std::vector<std::string> words = usageWords(usage);
    return words.empty() ? std::string() : words.front();
}

std::vector<std::string> ScenarioCommand::arguments() const {
    std::vector<std::string> words = usageWords(usage);
    std::vector<std::string> names;
    for (size_t i = 1; i < words.size(); ++i)
        names.push_back(optional(words[i]) ? words[i].substr(1, words[i].size() - 2) : words[i]);
    return names;
}

size_t ScenarioCommand::required() const {
    std::vector<std::string> words = usageWords(usage);
    size_t count = 0;
    for (size_t i = 1; i < words.size(); ++i) count += optional(words[i]) ? 0 : 1;
    return count;
}

}  // namespace engine
