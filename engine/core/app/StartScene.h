#pragma once

#include <optional>
#include <string>

namespace engine {

class SceneLoader;

// The scene the game starts in when none is asked for: the intro (0), which leads to the main
// menu (1), or the menu itself while there is no intro; while there is no main menu, the
// test drive: the test ground with the controls, dashboard and cameras of a driving level.
inline constexpr const char* kFallbackStartScene = "test-drive";

// Loads the requested scene (a build index in digits, or a name in any mix of upper and lower
// case), or the default start scene. Returns false, with the reason and the scenes there are
// in the log, when there is no such scene.
bool loadStartScene(SceneLoader& scenes, const std::optional<std::string>& requested);

// The registered scenes for the command's help, a line each: the build index (or "-" for a
// scene reached only by name) and the name.
std::string describeScenes(const SceneLoader& scenes);

}  // namespace engine
