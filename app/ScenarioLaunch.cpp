#include "app/ScenarioLaunch.h"

#include <cstdio>
#include <stdexcept>

#include "engine/core/script/ScenarioParser.h"
#include "engine/core/script/StandardScenarioCommands.h"

ScenarioLaunch::ScenarioLaunch(const engine::LaunchOptions& options) : options_(options) {
    engine::ScenarioCommands commands = engine::standardScenarioCommands();
    engine::ScenarioParse parse =
        engine::ScenarioParser(commands, {.windowed = !options.headless}).read(options.script);
    for (const std::string& error : parse.errors)
        std::fprintf(stderr, "redline: %s\n", error.c_str());
    if (!parse.ok()) return;
    if (options_.dataDir.empty()) {
        try {
            freshSave_ = std::make_unique<engine::FreshSaveFolder>();
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "redline: %s\n", e.what());
            return;
        }
        options_.dataDir = freshSave_->path().string();
    }
    scenario_ = std::move(parse.scenario);
}

std::string scenarioHelp() {
    return "\nScenario commands, one a line (# starts a comment; see docs/scenarios.md):\n" +
           engine::standardScenarioCommands().help();
}
