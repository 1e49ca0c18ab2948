#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the `redline` command was asked to do.
struct LaunchOptions {
    static constexpr int kUntilClosed = -1;

    std::optional<std::string> scene;  // a build index or a scene name
    bool headless = false;             // no window, no drawing, fixed 0.02 s frames
    int frames = kUntilClosed;
    std::string screenshot;  // PNG written after the last frame
    std::string dataDir;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string preset;          // empty: the player's saved choice, or what suits the graphics
    bool showFrameTime = false;  // the frame-time read-out on screen from the start (F3 switches)
    bool uncapped = false;       // draw as fast as it can, not at the scene's frame rate
    std::string script;          // a scenario to play; it decides how long the game runs
    std::string autopilot;       // a stage the autopilot plays to its result, as a scenario
    bool help = false;
};

struct LaunchParse {
    LaunchOptions options;
    std::string error;  // empty when the command line was understood
    bool ok() const { return error.empty(); }
};

// Reads the arguments after the program's name.
LaunchParse parseLaunchOptions(const std::vector<std::string>& args);
std::string launchUsage();

}  // namespace engine
