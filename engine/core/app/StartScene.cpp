#include "engine/core/app/StartScene.h"

#include <algorithm>
#include <cctype>

#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"

namespace engine {

namespace {
constexpr int kIntroScene = 0, kMainMenuScene = 1;

bool isIndex(const std::string& s) {
    return !s.empty() && s.size() < 10 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

// The registered spelling of a name typed in any case; the name itself when none matches, so
// that the loader reports it.
std::string registeredSpelling(const SceneLoader& scenes, const std::string& typed) {
    if (scenes.hasScene(typed)) return typed;
    for (const SceneName& scene : scenes.registered())
        if (sameIgnoringCase(scene.name, typed)) return scene.name;
    return typed;
}

// "0 intro, test-drive": each scene's build index, if it has one, and name, on one log line.
std::string sceneNames(const SceneLoader& scenes) {
    std::string names;
    for (const SceneName& scene : scenes.registered()) {
        if (!names.empty()) names += ", ";
        if (scene.buildIndex != SceneLoader::kNoIndex)
            names += std::to_string(scene.buildIndex) + " ";
        names += scene.name;
    }
    return names;
}

bool loadRequested(SceneLoader& scenes, const std::string& requested) {
    bool loaded = isIndex(requested) ? scenes.load(std::stoi(requested))
                                     : scenes.load(registeredSpelling(scenes, requested));
    if (!loaded) scenes.world().log().error("The scenes there are: " + sceneNames(scenes));
    return loaded;
}
}  // namespace

bool loadStartScene(SceneLoader& scenes, const std::optional<std::string>& requested) {
    if (requested) return loadRequested(scenes, *requested);
    // The intro ends by loading the main menu, so it is no start without one.
    if (scenes.hasScene(kMainMenuScene))
        return scenes.load(scenes.hasScene(kIntroScene) ? kIntroScene : kMainMenuScene);
    return scenes.load(kFallbackStartScene);
}

std::string describeScenes(const SceneLoader& scenes) {
    constexpr std::size_t kIndexWidth = 5;  // right-aligned, two spaces before the name
    std::string lines;
    for (const SceneName& scene : scenes.registered()) {
        std::string index =
            scene.buildIndex == SceneLoader::kNoIndex ? "-" : std::to_string(scene.buildIndex);
        index.insert(0, kIndexWidth - std::min(index.size(), kIndexWidth), ' ');
        lines += index + "  " + scene.name + "\n";
    }
    return lines;
}

}  // namespace engine
