/*
 * Builds two modal cards: the news of the version and the trophies. Both take a root and a card
 * from `modal`, put the widgets on the card and give the component pointers to the texts it has to
 * change. They differ in where the component lives: Trophies sits on its own panel's root, while
 * whatsNew sits outside the panel it shows. MenuLayout.cpp finds the widgets by the names given
 * here.
 */
#include "scenes/prefabs/MenuInfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "menus/Trophies.h"
#include "menus/whatsNew.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using namespace menustyle;
using uibuild::kBottomCentre;
using uibuild::kTopCentre;
using uibuild::kTopLeft;
using uibuild::kTopRight;

namespace {

// The label for this text is 180 units high, from 140 to 320, and the button below starts at 440 -
// 30 - 70 = 340, so a longer list needs a taller card.
constexpr const char* kNews =
    "\u2022  Six cars in one garage, from the 4Door Sport to the Mega Sport\n"
    "\u2022  A daily reward: come back every day for more coins\n"
    "\u2022  Trophies for every level milestone\n"
    "\u2022  Your name on the garage and on your number plate";
constexpr Vec2 kBadge{200.0f, 120.0f};

}  // namespace

void buildWhatsNew(const Builder& ui, const engine::Animator* after) {
    GameObject* root = nullptr;
    GameObject& card = modal(ui, "WhatsNew", {660, 440}, "WHAT'S NEW", &root);
    // The panel starts hidden: what decides to show it sits on an object of its own.
    auto& news = ui.scene().createObject("WhatsNewCheck", &ui.parent()).addComponent<whatsNew>();
    news.after = after;
    Builder onCard = ui.under(card);
    GameObject& pill = onCard.widget("VersionPill", {kTopCentre, {0, 88}, {160, 34}});
    onCard.plate(pill, "Pill", kAccent);
    news.versTxt = &onCard.under(pill).label("Version", "", {uibuild::kCentre, {0, 0}, {160, 34}},
                                             20.0f, TextAnchor::MiddleCenter);
    news.versTxt->wrap = false;
    onCard.label("News", kNews, {kTopLeft, {56, 140}, {560, 180}}, kBodySize,
                 TextAnchor::UpperLeft);
    auto& ok = onCard.button("OkButton", "LET'S DRIVE", {kBottomCentre, {0, -30}, {280, 70}},
                             kAccent, "IconCheck", 22.0f);
    onClick(ok, [&news] { news.Ok(); });
    news.wn = root;
    // Done last, when the card is complete. A component on this root would be switched off with
    // it, which is why `news` holds the root in `wn` instead of living on it.
    root->setActive(false);
}

Trophies& buildTrophies(const Builder& ui, PressSound& press) {
    GameObject* root = nullptr;
    GameObject& card = modal(ui, "TrophiesView", {720, 500}, "TROPHIES", &root);
    auto& view = root->addComponent<Trophies>();
    view.anim = &fadingPanel(*root);
    view.press = &press;
    Builder onCard = ui.under(card);
    // The layout looks up exactly Trophy0 to Trophy5, so a change of kCount also needs a change in
    // arrangeTrophies.
    for (size_t i = 0; i < Trophies::kCount; ++i) {
        // Three badges to a row, in steps of 220 across and 140 down: badge 4 has column 1 and row
        // 1, so it sits at 260, 240. The third column ends at 40 + 440 + 200 = 680, leaving 40
        // free on the right as on the left.
        float x = 40.0f + (i % 3) * (kBadge.x + 20.0f);
        float y = 100.0f + (i / 3) * (kBadge.y + 20.0f);
        GameObject& badge =
            onCard.panel("Trophy" + std::to_string(i), {kTopLeft, {x, y}, kBadge}, kGlassLight)
                .gameObject();
        Builder inside = ui.under(badge);
        // The component keeps the cup and the state text of each badge under the index of its
        // level in kLevels, so the three arrays have to stay in step.
        view.badges[i] = &inside.icon("Cup", "IconTrophy", {kTopLeft, {14, 26}, {64, 64}});
        std::string level = std::to_string(Achievements::kLevels[i].level);
        inside.label("Level", "LEVEL " + level, {kTopLeft, {88, 28}, {110, 30}}, 20.0f).wrap =
            false;
        view.states[i] =
            &inside.label("State", "LOCKED", {kTopLeft, {88, 60}, {110, 26}}, kSmallSize);
        view.states[i]->color = kMuted;
    }
    view.best = &onCard.label("Best", "", {kBottomCentre, {0, -30}, {600, 40}}, 22.0f,
                              TextAnchor::MiddleCenter);
    auto& close = onCard.roundButton("CloseButton", "IconClose", {kTopRight, {-16, 16}, {48, 48}},
                                     kGlassLight);
    onClick(close, [&view] { view.OpenClose(); });
    return view;
}
