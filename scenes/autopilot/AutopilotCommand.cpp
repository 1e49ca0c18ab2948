/*
 * Adds the autopilot to the scenario commands, working at two moments. While a line is read, the
 * stage's name becomes an enum value; the action handed back runs later, once its line's turn
 * comes, and compares the active scene with the stage's before it engages the driver. Both kinds
 * of failure carry a message for whoever wrote the scenario.
 */
#include "scenes/autopilot/AutopilotCommand.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/script/ScenarioArgs.h"
#include "engine/core/script/ScenarioContext.h"
#include "engine/core/script/ScenarioFailure.h"
#include "engine/core/script/StandardScenarioCommands.h"
#include "scenes/autopilot/Autopilot.h"

namespace {

engine::ScenarioAction readAutopilot(const engine::ScenarioArgs& args) {
    const std::optional<AutopilotStage> stage = findAutopilotStage(args.text(0));
    // The dereference in the capture below relies on reject() not returning.
    if (!stage) args.reject(0, "a stage", "one of " + autopilotStageNames());
    // The stage is captured by value, since the action outlives this call and its local optional.
    return [stage = *stage](engine::ScenarioContext& c) {
        const AutopilotStageInfo& info = autopilotStageInfo(stage);
        const int scene = c.world().scenes().activeIndex();
        if (scene != info.scene)
            throw engine::ScenarioFailure("the autopilot plays " + std::string(info.name) +
                                          " in scene " + std::to_string(info.scene) + ", but \"" +
                                          c.world().scene().name() + "\" is running");
        const std::string refused = engageAutopilot(c.world().scene(), stage);
        if (!refused.empty()) throw engine::ScenarioFailure(refused);
    };
}

}  // namespace

engine::ScenarioCommand autopilotCommand() {
    return {"autopilot STAGE",
            "the autopilot drives the player's car through STAGE from now on (stages below)",
            readAutopilot};
}

engine::ScenarioCommands gameScenarioCommands() {
    engine::ScenarioCommands commands = engine::standardScenarioCommands();
    commands.add(autopilotCommand());
    return commands;
}
