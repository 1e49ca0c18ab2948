/*
 * Settles what a scripted run needs before a world exists: the scenario is chosen and parsed, its
 * errors are printed, and a fresh save folder is made if the options name no data folder. Each
 * early return leaves scenario_ empty, which is how ok() reports failure, so scenario() may be
 * called after ok() has returned true.
 */
#include "app/ScenarioLaunch.h"

#include <cstdio>
#include <stdexcept>

#include "engine/core/script/ScenarioParser.h"
#include "scenes/autopilot/AutopilotCommand.h"
#include "scenes/autopilot/AutopilotStage.h"

namespace {

// The scenario --script names, or the one that --autopilot plays its stage with.
engine::ScenarioParse readScenario(const engine::ScenarioParser& parser,
                                   const engine::LaunchOptions& options) {
    // When both options are given, the autopilot stage wins and the script is not read.
    if (options.autopilot.empty()) return parser.read(options.script);
    const std::optional<AutopilotStage> stage = findAutopilotStage(options.autopilot);
    if (!stage)
        return {{},
                {"no stage \"" + options.autopilot + "\" for --autopilot: one of " +
                 autopilotStageNames()}};
    return parser.parse(autopilotScenario(*stage), "autopilot " + options.autopilot);
}

}  // namespace

ScenarioLaunch::ScenarioLaunch(const engine::LaunchOptions& options) : options_(options) {
    const engine::ScenarioCommands commands = gameScenarioCommands();
    const engine::ScenarioParser parser(commands, {.windowed = !options.headless});
    engine::ScenarioParse parse = readScenario(parser, options);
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
    // Set last, so ok() also means that the data folder is settled.
    scenario_ = std::move(parse.scenario);
}

std::string scenarioHelp() {
    return "\nScenario commands, one a line (# starts a comment; see docs/scenarios.md):\n" +
           gameScenarioCommands().help() +
           "\nAutopilot stages (--autopilot STAGE, autopilot STAGE): " + autopilotStageNames() +
           "\n";
}
