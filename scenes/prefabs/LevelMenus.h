#pragma once

#include <array>
#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
class Scene;
class Text;
}  // namespace engine

class Gearbox;
class InGameMenu;
class PauseGame;

// The result panel of a mission: a title, a left and a right column of lines, a total line
// and the REPLAY and MAIN MENU buttons. Closed it takes no room and no touches; its flag "on"
// opens it, animating in real time, so it moves while the mission has frozen the game.
struct ResultPanel {
    engine::Animator* anim = nullptr;
    engine::Text* title = nullptr;
    std::vector<engine::Text*> left;
    std::vector<engine::Text*> right;
    engine::Text* total = nullptr;
    engine::Button* replay = nullptr;
    engine::Button* mainMenu = nullptr;
};

// The menus every driving level has: the pause button (left of the view switches), the
// pause panel (RESUME, RESTART, MAIN MENU), the loading screen with its spinning indicator
// shown while the main menu loads, and the controllers that work them: `PauseGame` and
// `InGameMenu`, whose panel 0 is the result panel (REPLAY and MAIN MENU call its Replay and
// MainMenu). The menus sit over the dashboard and the driving controls.
struct LevelMenus {
    PauseGame* pause = nullptr;
    InGameMenu* menus = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::Button* pauseButton = nullptr;
    engine::Animator* pausePanel = nullptr;
    engine::Button* resume = nullptr;
    engine::Button* restart = nullptr;
    engine::Button* toMenu = nullptr;
    engine::GameObject* loadingScreen = nullptr;
    ResultPanel result;
};

inline constexpr int kResultLines = 3;

// gearbox: the player's gear selector, which an opened panel puts in reverse (may be null).
LevelMenus buildLevelMenus(engine::Scene& scene, Gearbox* gearbox, int resultLines = kResultLines);

// A further panel of the result panel's kind, for a level that needs two (a disqualification
// and a result): added to the level's menus as the next InGameMenu panel.
ResultPanel addResultPanel(engine::Scene& scene, LevelMenus& menus, int lines);
