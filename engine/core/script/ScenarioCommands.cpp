/*
 * Keeps the command table as a plain list, searched from the front by the name each usage begins
 * with. Replacing a command keeps its place, so the order of names and help does not change.
 */
#include "engine/core/script/ScenarioCommands.h"

#include <algorithm>

namespace engine {

void ScenarioCommands::add(ScenarioCommand command) {
    std::string name = command.name();
    auto same = std::find_if(commands_.begin(), commands_.end(),
                             [&](const ScenarioCommand& c) { return c.name() == name; });
    if (same != commands_.end())
        *same = std::move(command);
    else
        commands_.push_back(std::move(command));
}

// The pointer refers into commands_, so a later add may leave it dangling; use it before adding
// more.
const ScenarioCommand* ScenarioCommands::find(std::string_view name) const {
    for (const ScenarioCommand& c : commands_)
        if (c.name() == name) return &c;
    return nullptr;
}

std::vector<std::string> ScenarioCommands::names() const {
    std::vector<std::string> names;
    for (const ScenarioCommand& c : commands_) names.push_back(c.name());
    return names;
}

std::string ScenarioCommands::help() const {
    size_t width = 0;
    for (const ScenarioCommand& c : commands_) width = std::max(width, c.usage.size());
    std::string text;
    // Pads each usage to the longest plus two spaces, so the descriptions line up in one column.
    for (const ScenarioCommand& c : commands_)
        text += "  " + c.usage + std::string(width - c.usage.size() + 2, ' ') + c.help + "\n";
    return text;
}

}  // namespace engine
