/*
 * Turns the command line into a running game. Bad options and a help request end the program
 * before any world is built; otherwise the world is made, the start scene loaded, and the headless
 * or windowed loop's result becomes the exit code.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "scenes/GameWorld.h"
#include "engine/core/ExitSignals.h"
#include "engine/core/app/HeadlessLoop.h"
#include "engine/core/app/LaunchOptions.h"
#include "engine/core/app/StartScene.h"
#ifdef REDLINE_WINDOWED
#include "engine/platform/Application.h"
#endif

namespace {
constexpr int kBadCommandLine = 2;
constexpr int kCannotStart = 1;

int runWindowed(engine::World& world, const engine::LaunchOptions& options) {
#ifdef REDLINE_WINDOWED
    // The try spans both construction and run(), so a std::exception from either becomes a log
    // entry and exit code 1.
    try {
        platform::Application app(world, options);
        return app.run();
    } catch (const std::exception& e) {
        world.log().error(std::string("The window could not open: ") + e.what());
        return kCannotStart;
    }
#else
    world.log().error("This build has no window: run it with --headless");
    return kCannotStart;
#endif
}
}  // namespace

int main(int argc, char** argv) {
    engine::LaunchParse parse = engine::parseLaunchOptions({argv + 1, argv + argc});
    if (!parse.ok()) {
        std::fprintf(stderr, "redline: %s\n%s", parse.error.c_str(), engine::launchUsage().c_str());
        return kBadCommandLine;
    }
    const engine::LaunchOptions& options = parse.options;
    if (options.help) {
        std::fputs(engine::launchUsage().c_str(), stdout);
        return 0;
    }
    engine::installExitSignals();
    auto world = makeGameWorld(options);
    // The scene name comes from the options, so a failed load exits with 2, like a command line
    // that did not parse.
    if (!engine::loadStartScene(world->scenes(), options.scene)) return kBadCommandLine;
    if (options.headless) return engine::runHeadless(*world, options.frames);
    return runWindowed(*world, options);
}
