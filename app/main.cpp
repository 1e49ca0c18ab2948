/*
 * Starts the game from the command line: options are parsed, a scenario is checked if one is asked
 * for, then the world is made, given its desktop services and a start scene, and run with or
 * without a window. The same world and optional scenario go to either loop, and a null scenario
 * means plain play. The result of the loop or of the step that failed becomes the exit status.
 */
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/DesktopServices.h"
#include "app/ScenarioLaunch.h"
#include "engine/core/ExitSignals.h"
#include "engine/core/app/HeadlessLoop.h"
#include "engine/core/app/LaunchOptions.h"
#include "engine/core/app/StartScene.h"
#include "engine/core/script/ScenarioRunner.h"
#include "scenes/GameWorld.h"
#include "scenes/SceneRegistry.h"
#ifdef REDLINE_WINDOWED
#include "engine/platform/Application.h"
#endif

namespace {
// Returned for options that do not parse and for a start scene that does not load.
constexpr int kBadCommandLine = 2;
constexpr int kCannotStart = 1;

// Plays the scenario when there is one, else the game until it ends.
int runWindowed(engine::World& world, const engine::LaunchOptions& options,
                const engine::Scenario* scenario) {
#ifdef REDLINE_WINDOWED
    std::unique_ptr<engine::Application> app;
    try {
        // Opening has its own try, so a failure here gets the advice on displays, while an error
        // during play is logged as the game stopping.
        app = std::make_unique<engine::Application>(world, options);
    } catch (const std::exception& e) {
        world.log().error(std::string("The window could not open: ") + e.what() +
                          ". Run the game on a display (DISPLAY naming a running X server), or"
                          " with --headless to run it without a window");
        return kCannotStart;
    }
    // Caught while the application, and the renderer that may own the text, still exist.
    try {
        return scenario ? engine::ScenarioRunner(world, *app).run(*scenario) : app->run();
    } catch (const std::exception& e) {
        world.log().error(std::string("The game stopped on an error: ") + e.what());
        return kCannotStart;
    }
#else
    world.log().error("This build has no window: run it with --headless");
    return kCannotStart;
#endif
}

int runHeadless(engine::World& world, const engine::LaunchOptions& options,
                const engine::Scenario* scenario) {
    // The frame count from the options applies to plain play; a scenario is run without it.
    if (!scenario) return engine::runHeadless(world, options.frames);
    engine::HeadlessLoop loop(world);
    return engine::ScenarioRunner(world, loop).run(*scenario);
}
}  // namespace

int main(int argc, char** argv) {
    engine::LaunchParse parse = engine::parseLaunchOptions({argv + 1, argv + argc});
    if (!parse.ok()) {
        std::fprintf(stderr, "redline: %s\n%s", parse.error.c_str(), engine::launchUsage().c_str());
        return kBadCommandLine;
    }
    if (parse.options.help) {
        std::fputs((engine::launchUsage() + scenarioHelp() + sceneHelp()).c_str(), stdout);
        return 0;
    }
    // Declared before the world and so destroyed after it: the options, the scenario and the fresh
    // save folder outlive the world that was made from them.
    std::optional<ScenarioLaunch> launch;
    if ((!parse.options.script.empty() || !parse.options.autopilot.empty()) &&
        !launch.emplace(parse.options).ok())
        return engine::ScenarioRunner::kFailed;
    // With a scenario the launch's copy must be used, since the fresh save folder is written there
    // and not in parse.options.
    const engine::LaunchOptions& options = launch ? launch->options() : parse.options;
    const engine::Scenario* scenario = launch ? &launch->scenario() : nullptr;
    engine::installExitSignals();
    auto world = makeGameWorld(options);
    // Installed before the start scene loads, so the services are already in place for it.
    installDesktopServices(*world);
    // A scenario starts in no scene unless --scene names one: its own lines choose.
    if ((!scenario || options.scene) && !engine::loadStartScene(world->scenes(), options.scene))
        return kBadCommandLine;
    if (options.headless) return runHeadless(*world, options, scenario);
    return runWindowed(*world, options, scenario);
}
