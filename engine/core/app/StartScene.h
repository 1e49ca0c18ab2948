#pragma once

#include <optional>
#include <string>

namespace engine {

class SceneLoader;

// The scene the game starts in when none is asked for: the intro (0), which leads to the main
// menu (1), or the menu itself while there is no intro; while there is no main menu, the
// test drive: the test ground with the controls, dashboard and cameras of a driving level.
inline constexpr const char* kFallbackStartScene = "test-drive";

// Loads the requested scene (a build index in digits, or a name), or the default start scene.
// Returns false, with the reason in the log, when there is no such scene.
bool loadStartScene(SceneLoader& scenes, const std::optional<std::string>& requested);

}  // namespace engine
