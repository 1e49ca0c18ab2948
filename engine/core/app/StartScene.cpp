#include "engine/core/app/StartScene.h"

#include <algorithm>
#include <cctype>

#include "engine/core/SceneLoader.h"

namespace engine {

namespace {
constexpr int kIntroScene = 0, kMainMenuScene = 1;

bool isIndex(const std::string& s) {
    return !s.empty() && s.size() < 10 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}
}  // namespace

bool loadStartScene(SceneLoader& scenes, const std::optional<std::string>& requested) {
    if (requested)
        return isIndex(*requested) ? scenes.load(std::stoi(*requested)) : scenes.load(*requested);
    // The intro ends by loading the main menu, so it is no start without one.
    if (scenes.hasScene(kMainMenuScene))
        return scenes.load(scenes.hasScene(kIntroScene) ? kIntroScene : kMainMenuScene);
    return scenes.load(kFallbackStartScene);
}

}  // namespace engine
