/*
 * Builds the card that shows the tutorial's pages over a level and links its widgets to a Tutorial
 * component, which supplies the behaviour. The component sits on the canvas while the widgets hang
 * under a child page. That way the page can be hidden while the component's own object stays
 * active. The single button reports each press to the component, and title, body and button
 * caption are left without words here.
 */
#include "scenes/prefabs/LevelTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "menus/Tutorial.h"
#include "scenes/prefabs/UiBuild.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// Over the level's menus, under the loading screen.
constexpr int kTutorialOrder = 8;
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kCard{0.06f, 0.07f, 0.1f, 0.95f};
constexpr engine::Color kButtonColour{0.85f, 0.35f, 0.08f, 1.0f};
constexpr Vec2 kCardSize{640.0f, 380.0f};
constexpr Vec2 kButtonSize{240.0f, 60.0f};
constexpr float kPad = 24.0f;
constexpr float kTitleHeight = 56.0f;

// Adds a text row across the card, 640 - 2 * 24 = 592 wide, with its top y below the card's top
// edge.
engine::Text& text(engine::Scene& scene, GameObject& card, const char* name, float y, float height,
                   float fontSize, engine::TextAnchor alignment) {
    GameObject& o = uibuild::widget(scene, card, name, uibuild::kTopCentre, {0.0f, y},
                                    {kCardSize.x - 2 * kPad, height});
    auto& label = o.addComponent<engine::Text>();
    label.fontSize = fontSize;
    label.alignment = alignment;
    return label;
}

}  // namespace

LevelTutorial buildLevelTutorial(engine::Scene& scene) {
    GameObject& canvas = scene.createObject("Tutorial");
    canvas.addComponent<engine::Canvas>().sortingOrder = kTutorialOrder;
    auto& tutorial = canvas.addComponent<Tutorial>();
    tutorial.menu = Tutorial::kLevel;

    GameObject& page = scene.createObject("TutorialPage", &canvas);
    page.addComponent<engine::RectTransform>().stretchToParent();
    page.addComponent<engine::Image>().color = kDim;  // takes every touch meant for the level
    GameObject& card =
        uibuild::widget(scene, page, "Card", uibuild::kCentre, {0.0f, 0.0f}, kCardSize);
    card.addComponent<engine::Image>().color = kCard;
    tutorial.title =
        &text(scene, card, "Title", kPad, kTitleHeight, 38.0f, engine::TextAnchor::MiddleCenter);
    tutorial.title->wrap = false;
    const float bodyY = kPad + kTitleHeight + kPad / 2;
    // The body gets what is left between title and button: it starts at 24 + 56 + 12 = 92 and is
    // 380 - 92 - 24 - 60 - 24 = 180 high, ending one pad above the button.
    const float bodyHeight = kCardSize.y - bodyY - kPad - kButtonSize.y - kPad;
    tutorial.textBody =
        &text(scene, card, "Body", bodyY, bodyHeight, 24.0f, engine::TextAnchor::UpperCenter);

    GameObject& button = uibuild::widget(scene, card, "PageButton", uibuild::kBottomCentre,
                                         {0.0f, -kPad}, kButtonSize);
    button.addComponent<engine::Image>().color = kButtonColour;
    tutorial.textButton = &uibuild::caption(scene, button, "", 24.0f);
    auto& press = button.addComponent<engine::Button>();
    press.onClick.push_back([&tutorial] { tutorial.ButtonPress(); });
    tutorial.menuBg = &page;
    tutorial.btn = &button;
    // Only the page is switched off; hiding the canvas instead would also deactivate the Tutorial
    // component that sits on it.
    page.setActive(false);
    return {&tutorial, &page, &press};
}
