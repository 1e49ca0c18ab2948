/*
 * Builds the menus laid over a driving level and wires their buttons to two controllers, PauseGame
 * and InGameMenu, which sit together on the menus' canvas. LevelMenus is filled step by step and
 * passed between the builders, so each one relies on the members set before it: the canvas and
 * PauseGame must exist before the pause button and panel, and InGameMenu before a result panel is
 * added. Panels are opened through their animators, which are handed to the controllers. The
 * loading screen has a separate canvas with a higher sorting order, and both controllers share it.
 */
#include "scenes/prefabs/LevelMenus.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "instruments/loadBar.h"
#include "missions/InGameMenu.h"
#include "missions/PauseGame.h"
#include "scenes/content/GameSounds.h"
#include "scenes/prefabs/DriveLayout.h"
#include "scenes/prefabs/UiBuild.h"

using engine::GameObject;
using engine::Vec2;
using uibuild::widget;

namespace {

// Over the dashboard and the driving controls; the loading screen over everything.
constexpr int kMenusOrder = 5;
constexpr int kLoadingOrder = 10;
constexpr float kOpenSeconds = 0.3f;
constexpr engine::Color kPanelColour{0.06f, 0.07f, 0.1f, 0.92f};
constexpr engine::Color kButtonColour{0.85f, 0.35f, 0.08f, 1.0f};
constexpr engine::Color kLoadingColour{0.02f, 0.02f, 0.03f, 1.0f};
constexpr Vec2 kMenuButton{220.0f, 56.0f};
constexpr Vec2 kResultButton{200.0f, 56.0f};
constexpr float kPad = 20.0f;
constexpr float kLineHeight = 34.0f;
constexpr float kTitleHeight = 56.0f;
constexpr float kTotalHeight = 44.0f;
constexpr float kLoadingIndicator = 64.0f;

// Returns the text component so the caller can set the words or keep a pointer to it. Wrapping is
// off, so a long string stays on one line instead of running into the row below.
engine::Text& label(engine::Scene& scene, GameObject& parent, const std::string& name, Vec2 anchor,
                    Vec2 position, Vec2 size, float fontSize, engine::TextAnchor alignment) {
    auto& text = widget(scene, parent, name, anchor, position, size).addComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.wrap = false;
    return text;
}

engine::Button& button(engine::Scene& scene, GameObject& parent, const std::string& name,
                       const std::string& caption, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& o = widget(scene, parent, name, anchor, position, size);
    o.addComponent<engine::Image>().color = kButtonColour;
    uibuild::caption(scene, o, caption, 20.0f);
    return o.addComponent<engine::Button>();
}

// A panel that grows out of the middle of the screen when its flag "on" is raised, in real
// time; closed it has no size, so it neither shows nor takes touches.
engine::Animator& modalPanel(engine::Scene& scene, GameObject& canvas, const std::string& name,
                             const uibuild::Place& place) {
    GameObject& o = widget(scene, canvas, name, place);
    o.addComponent<engine::Image>().color = kPanelColour;
    auto& anim = o.addComponent<engine::Animator>();
    anim.motion = engine::PanelMotion::Scale;
    anim.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    anim.duration = kOpenSeconds;
    return anim;
}

// The panel's place, tall enough for its lines, the total and the buttons under them.
uibuild::Place resultPlace(int lines) {
    // Works on a copy and changes only the height, so buildResultPanel can still take the width
    // from the constant. With 3 lines the sum is 20 + 56 + 20 + 102 + 20 + 44 + 20 + 56 + 20 =
    // 358, and each further line adds 34. A taller layout constant wins; a shorter one is
    // stretched.
    uibuild::Place place = drivelayout::kResultPanel;
    const float needed = kPad + kTitleHeight + kPad + static_cast<float>(lines) * kLineHeight +
                         kPad + kTotalHeight + kPad + kResultButton.y + kPad;
    place.size.y = std::max(place.size.y, needed);
    return place;
}

// Builds the panel and its widgets without any click handlers; addResultPanel attaches those. The
// vertical offsets repeat the sum in resultPlace, so a change to the spacing has to be made in
// both or the total can run into the buttons.
ResultPanel buildResultPanel(engine::Scene& scene, GameObject& canvas, const std::string& name,
                             int lines) {
    ResultPanel r;
    r.anim = &modalPanel(scene, canvas, name, resultPlace(lines));
    GameObject& panel = r.anim->gameObject();
    const float width = drivelayout::kResultPanel.size.x;
    // Three pads are taken off the width: one at either edge and one between the columns.
    const float column = (width - 3 * kPad) / 2;
    r.title = &label(scene, panel, "Title", uibuild::kTopCentre, {0.0f, kPad},
                     {width - 2 * kPad, kTitleHeight}, 40.0f, engine::TextAnchor::MiddleCenter);
    // Left and right entries are pushed in pairs, so the same index in both vectors means the same
    // row. With the present sizes rows start at 96, 130, 164 and so on; zero lines leaves both
    // vectors empty.
    for (int i = 0; i < lines; ++i) {
        const float y = kPad + kTitleHeight + kPad + i * kLineHeight;
        r.left.push_back(&label(scene, panel, "Left" + std::to_string(i), uibuild::kTopLeft,
                                {kPad, y}, {column, kLineHeight}, 24.0f,
                                engine::TextAnchor::MiddleLeft));
        r.right.push_back(&label(scene, panel, "Right" + std::to_string(i), uibuild::kTopRight,
                                 {-kPad, y}, {column, kLineHeight}, 24.0f,
                                 engine::TextAnchor::MiddleRight));
    }
    const float totalY = kPad + kTitleHeight + kPad + lines * kLineHeight + kPad;
    r.total = &label(scene, panel, "Total", uibuild::kTopCentre, {0.0f, totalY},
                     {width - 2 * kPad, kTotalHeight}, 32.0f, engine::TextAnchor::MiddleCenter);
    // Half a button plus half the gap, 100 + 10 = 110: the buttons are centred 110 to either side
    // of the middle, which leaves 20 between them.
    const float half = kResultButton.x / 2 + kPad / 2;
    r.replay = &button(scene, panel, "Replay", "REPLAY", uibuild::kBottomCentre, {-half, -kPad},
                       kResultButton);
    r.mainMenu = &button(scene, panel, "MainMenu", "MAIN MENU", uibuild::kBottomCentre,
                         {half, -kPad}, kResultButton);
    return r;
}

// Needs m.canvas and m.pause to be set. It stores the panel's animator in m, from where
// buildLevelMenus passes it on to PauseGame.
void buildPausePanel(engine::Scene& scene, LevelMenus& m) {
    m.pausePanel = &modalPanel(scene, *m.canvas, "PausePanel", drivelayout::kPausePanel);
    GameObject& panel = m.pausePanel->gameObject();
    label(scene, panel, "Title", uibuild::kTopCentre, {0.0f, kPad},
          {drivelayout::kPausePanel.size.x - 2 * kPad, kTitleHeight}, 40.0f,
          engine::TextAnchor::MiddleCenter)
        .text = "PAUSED";
    float y = kPad + kTitleHeight + kPad;
    // Captures y by reference, so each call places a button and moves the position on by 56 + 10.
    // The three buttons start at 96, 162 and 228, in the order of the calls.
    auto next = [&](const char* name, const char* caption) -> engine::Button& {
        engine::Button& b =
            button(scene, panel, name, caption, uibuild::kTopCentre, {0.0f, y}, kMenuButton);
        y += kMenuButton.y + kPad / 2;
        return b;
    };
    // The handlers capture the component itself and not m, which is a local of buildLevelMenus and
    // would be gone by the time a button is pressed.
    PauseGame& pause = *m.pause;
    m.resume = &next("Resume", "RESUME");
    m.resume->onClick.push_back([&pause] { pause.Pause(1); });
    m.restart = &next("Restart", "RESTART");
    m.restart->onClick.push_back([&pause] { pause.Replay(); });
    m.toMenu = &next("ToMenu", "MAIN MENU");
    m.toMenu->onClick.push_back([&pause] { pause.toMenu(); });
}

void buildPauseButton(engine::Scene& scene, LevelMenus& m) {
    GameObject& o = widget(scene, *m.canvas, "PauseButton", drivelayout::kPauseButton);
    o.addComponent<engine::Image>().sprite = drivelayout::kSwitchPicture;
    uibuild::caption(scene, o, "PAUSE", 16.0f);
    m.pauseButton = &o.addComponent<engine::Button>();
    PauseGame& pause = *m.pause;
    // The argument is 0 here and 1 on RESUME; the two must not be swapped.
    m.pauseButton->onClick.push_back([&pause] { pause.Pause(0); });
}

// Black, with "Loading..." over the spinning indicator; hidden until a menu leaves the level.
GameObject& buildLoadingScreen(engine::Scene& scene) {
    GameObject& screen = scene.createObject("LoadingScreen");
    screen.addComponent<engine::Canvas>().sortingOrder = kLoadingOrder;
    GameObject& cover = scene.createObject("Cover", &screen);
    cover.addComponent<engine::RectTransform>().stretchToParent();
    cover.addComponent<engine::Image>().color = kLoadingColour;  // takes every touch
    label(scene, cover, "Loading", uibuild::kCentre, {0.0f, -60.0f}, {400.0f, 50.0f}, 36.0f,
          engine::TextAnchor::MiddleCenter)
        .text = "Loading...";
    GameObject& spinner = widget(scene, cover, "LoadBar", uibuild::kCentre, {0.0f, 20.0f},
                                 {kLoadingIndicator, kLoadingIndicator});
    auto& ring = spinner.addComponent<engine::Image>();
    ring.color = kButtonColour;
    ring.fillMethod = engine::FillMethod::Radial360;
    ring.setFillAmount(0.75f);
    // Lets touches pass through the ring to the cover behind it.
    ring.raycastTarget = false;
    spinner.addComponent<loadBar>();
    screen.setActive(false);
    return screen;
}

}  // namespace

// Creates the loading screen first because both controllers take a pointer to it. The gearbox is
// only stored here, not used.
LevelMenus buildLevelMenus(engine::Scene& scene, Gearbox* gearbox, int resultLines) {
    LevelMenus m;
    m.canvas = &scene.createObject("LevelMenus");
    m.canvas->addComponent<engine::Canvas>().sortingOrder = kMenusOrder;
    m.loadingScreen = &buildLoadingScreen(scene);

    m.pause = &m.canvas->addComponent<PauseGame>();
    m.pause->LoadingScreen = m.loadingScreen;
    buildPauseButton(scene, m);
    buildPausePanel(scene, m);
    // Can only be set now, since buildPausePanel has just created the animator.
    m.pause->anim = m.pausePanel;

    m.menus = &m.canvas->addComponent<InGameMenu>();
    m.menus->LoadingScreen = m.loadingScreen;
    m.menus->gearbox = gearbox;
    m.menus->woosh = &addSound(scene.createObject("Woosh"), Sound::Whoosh);
    m.result = addResultPanel(scene, m, resultLines);
    return m;
}

// Appends a panel to InGameMenu's list, so its index is the number of panels already there: the
// first is named "ResultPanel" with index 0, the next "ResultPanel1" with index 1. The order of
// calls therefore decides which index opens which panel. It needs menus.canvas and menus.menus,
// but does not touch menus.result; the caller keeps the returned panel.
ResultPanel addResultPanel(engine::Scene& scene, LevelMenus& menus, int lines) {
    const size_t index = menus.menus->Menu.size();
    const std::string name = "ResultPanel" + (index == 0 ? "" : std::to_string(index));
    ResultPanel r = buildResultPanel(scene, *menus.canvas, name, lines);
    InGameMenu& controller = *menus.menus;
    r.replay->onClick.push_back([&controller] { controller.Replay(); });
    r.mainMenu->onClick.push_back([&controller] { controller.MainMenu(); });
    controller.Menu.push_back(r.anim);
    return r;
}
