#pragma once

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

class Tutorial;

// The first-stage tutorial of a driving level: the Tutorial in its level use on a canvas of
// its own over the level's menus, and its page, a card in the middle of a darkened screen
// that takes every touch while it shows (the level stands still behind it), with the page's
// title, text and the button that turns the page. Hidden until the tutorial opens it; gone
// for good once "StageFirst" is 1.
struct LevelTutorial {
    Tutorial* tutorial = nullptr;
    engine::GameObject* page = nullptr;
    engine::Button* button = nullptr;
};

LevelTutorial buildLevelTutorial(engine::Scene& scene);
