/*
 * Builds the widgets of the menu's home screen and hands the ones that change at run time to
 * MainMenu through its pointer fields. Each helper builds one region, and the clicks go back to
 * methods of the same MainMenu, which therefore has to outlive the buttons. The positions given
 * here suit a wide screen; arrangeHomeScreen later finds the widgets by name and places them for
 * the real screen. A widget renamed here has to be renamed in findHome too.
 */
#include "scenes/prefabs/MenuHome.h"

#include "engine/core/GameObject.h"
#include "engine/core/app/BuildInfo.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "instruments/Coins.h"
#include "menus/MainMenu.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using namespace menustyle;
using uibuild::kBottomCentre;
using uibuild::kBottomLeft;
using uibuild::kBottomRight;
using uibuild::kCentre;
using uibuild::kTopLeft;
using uibuild::kTopRight;

namespace {

constexpr float kMargin = 28.0f;
constexpr float kRound = 60.0f;  // the corner buttons
constexpr float kGap = 12.0f;
constexpr float kBarWidth = 300.0f;
constexpr engine::Color kTrack{1.0f, 1.0f, 1.0f, 0.18f};
constexpr engine::Color kWhitePlate{0.95f, 0.96f, 0.98f, 1.0f};

void buildTitle(const Builder& ui, MainMenu& menu) {
    auto& title =
        ui.label("Title", "Player's Garage", {kTopLeft, {kMargin, 18}, {660, 56}}, kTitleSize);
    title.wrap = false;
    // MainMenu keeps this pointer, as it does `lvl` and `lvlFill` below, so the texts and the bar
    // built here are only starting values.
    menu.Title = &title;
    // The level: a red badge with the number, and this level's XP as a bar beside it.
    GameObject& badge = ui.widget("LevelBadge", {kTopLeft, {kMargin, 82}, {52, 52}});
    ui.plate(badge, "Pill", kAccent);
    auto& number = ui.under(badge).label("Level", "1", {kCentre, {0, 0}, {52, 52}}, 24.0f,
                                         TextAnchor::MiddleCenter);
    number.wrap = false;
    menu.lvl = &number;
    ui.label("LevelCaption", "LEVEL", {kTopLeft, {kMargin + 66, 84}, {120, 20}}, kSmallSize).color =
        kMuted;
    GameObject& track = ui.widget("LevelTrack", {kTopLeft, {kMargin + 66, 108}, {kBarWidth, 14}});
    ui.plate(track, "Pill", kTrack);
    // The fill is a layer inside the track, cut off horizontally by its fill amount rather than
    // resized: 0 shows an empty track, 0.5 would cover 150 of the 300 units.
    auto& bar = ui.under(track).layer("LevelFill").addComponent<engine::Image>();
    bar.color = kAccent;
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.setFillAmount(0.0f);
    menu.lvlFill = &bar;
}

// Coins in a pill with the free-coins button at its end, then music and trophies.
void buildCorner(const Builder& ui, MainMenu& menu, std::function<void()> openTrophies) {
    // `right` walks leftwards from the screen's right edge: trophies at -28, music at -28 - 72 =
    // -100, the coin pill at -172. A new corner button has to take its own kRound + kGap step to
    // keep the ones after it clear.
    float right = -kMargin;
    auto& trophies = ui.roundButton("TrophiesButton", "IconTrophy",
                                    {kTopRight, {right, 22}, {kRound, kRound}}, kGlass, kGold);
    onClick(trophies, std::move(openTrophies));
    right -= kRound + kGap;
    auto& music = ui.roundButton("MusicButton", "IconMusic",
                                 {kTopRight, {right, 22}, {kRound, kRound}}, kWhitePlate);
    onClick(music, [&menu] { menu.SetMusic(); });
    // Relies on roundButton naming its picture "Icon"; the result of findChild is used without a
    // check, so that name has to stay.
    menu.musicIcon = music.gameObject().findChild("Icon")->getComponent<engine::Image>();
    right -= kRound + kGap;

    GameObject& pill = ui.widget("CoinPill", {kTopRight, {right, 22}, {250, kRound}});
    ui.plate(pill, "Pill", kGlass);
    Builder inPill = ui.under(pill);
    inPill.icon("CoinIcon", "IconCoin", {kTopLeft, {10, 10}, {40, 40}}, kGold);
    // The amount runs from 58 to 188 and the plus button starts at 250 - 8 - 44 = 198, which
    // leaves 10 units between a long number and the button.
    auto& amount = inPill.label("CoinAmount", "0", {kTopLeft, {58, 0}, {130, kRound}}, 24.0f);
    amount.wrap = false;
    pill.addComponent<Coins>().coin.push_back(&amount);
    auto& more =
        inPill.roundButton("FreeCoinsButton", "IconPlus", {kTopRight, {-8, 8}, {44, 44}}, kAccent);
    onClick(more, [&menu] { menu.AdsMenu(); });
}

void buildDaily(const Builder& ui, MainMenu& menu) {
    GameObject& daily = ui.widget("DailyButton", {kTopLeft, {kMargin, 168}, {92, 112}});
    // The menu gets the whole widget, not the round button in it, so that the red dot and the
    // caption go with the button when the object is switched on or off.
    menu.dailyBtn = &daily;
    Builder inside = ui.under(daily);
    auto& open = inside.roundButton("OpenDaily", "IconGift",
                                    {uibuild::kTopCentre, {0, 0}, {84, 84}}, kGlass, kGold);
    onClick(open, [&menu] { menu.openDaily(); });
    inside.icon("Dot", "Pill", {kTopRight, {-2, 2}, {18, 18}}, kAccent);
    inside
        .label("Caption", "DAILY", {kBottomCentre, {0, 0}, {92, 24}}, kSmallSize,
               TextAnchor::MiddleCenter)
        .wrap = false;
}

void buildHint(const Builder& ui, MainMenu& menu) {
    // The play button's top is 34 + 96 = 130 units above the foot of the screen, so at 150 the
    // bubble clears it by 20, the space its tail points into.
    GameObject& bubble = ui.widget("TutBubble", {kBottomCentre, {0, -150}, {420, 64}});
    ui.plate(bubble, "RoundPlate", kWhitePlate);
    Builder inside = ui.under(bubble);
    auto& text = inside.label("Text", "Tap PLAY, pick a stage and hit the road!",
                              {kTopLeft, {20, 0}, {340, 64}}, kBodySize);
    text.color = kInk;
    text.wrap = false;
    auto& close =
        inside.roundButton("CloseBubble", "IconClose", {kTopRight, {-8, 8}, {48, 48}}, kInk);
    onClick(close, [&menu] { menu.closeTutBubble(); });
    // The tail of the bubble, pointing down at the play button.
    inside.icon("Tail", "RoundPlate", {kBottomCentre, {0, 10}, {22, 22}}, kWhitePlate)
        .gameObject()
        .getComponent<engine::RectTransform>()
        ->rotation = 45.0f;
    // Switched off only after its children are built; the pointer in `tutBubble` is what lets the
    // menu show it later.
    bubble.setActive(false);
    menu.tutBubble = &bubble;
}

void buildBigButtons(const Builder& ui, MainMenu& menu) {
    // The play button reaches 150 units to each side of the middle, and the side buttons, 230 wide
    // and centred at 290, begin at 175. That leaves gaps of 25 units.
    auto& garage = ui.button("GarageButton", "GARAGE", {kBottomCentre, {-290, -40}, {230, 84}},
                             kGlassLight, "IconGarage", 24.0f);
    onClick(garage, [&menu] { menu.EnterExitGarage(); });
    auto& play = ui.button("PlayButton", "PLAY", {kBottomCentre, {0, -34}, {300, 96}}, kAccent,
                           "IconPlay", 32.0f);
    onClick(play, [&menu] { menu.EnterExitPlay(); });
    auto& customise =
        ui.button("CustomizeButton", "CUSTOMISE", {kBottomCentre, {290, -40}, {230, 84}},
                  kGlassLight, "IconPerson", 22.0f);
    onClick(customise, [&menu] { menu.EnterExitCustomize(); });
}

void buildFooter(const Builder& ui, MainMenu& menu) {
    auto& facebook = ui.roundButton("FacebookButton", "IconFacebook",
                                    {kBottomLeft, {kMargin, -28}, {48, 48}}, kGlass);
    // The argument of Socia picks the network: 1 for Facebook here, 0 for Instagram below.
    onClick(facebook, [&menu] { menu.Socia(1); });
    menu.facebookButton = &facebook.gameObject();
    auto& instagram = ui.roundButton("InstagramButton", "IconInstagram",
                                     {kBottomLeft, {kMargin + 60, -28}, {48, 48}}, kGlass);
    onClick(instagram, [&menu] { menu.Socia(0); });
    menu.instagramButton = &instagram.gameObject();
    auto& version =
        ui.label("Version", "v" + std::string(engine::applicationVersion()),
                 {kBottomRight, {-kMargin, -20}, {160, 24}}, kSmallSize, TextAnchor::MiddleRight);
    version.color = kMuted;
}

// Darkens the top and the foot of the screen so the white type reads over any garage.
void buildShades(const Builder& ui) {
    auto& foot = ui.widget("FootShade", {kBottomLeft, {0, 0}, {0, 220}});
    auto& rt = *foot.getComponent<engine::RectTransform>();
    // Anchors from the left edge to the right one stretch the shade across the screen, so the
    // width of 0 means nothing added to that span.
    rt.anchorMax = {1.0f, 1.0f};
    auto& footImage = foot.addComponent<engine::Image>();
    footImage.sprite = "Shade";
    footImage.color = {0, 0, 0, 0.75f};
    footImage.raycastTarget = false;
    // The same ramp turned upside down about its centre.
    auto& head = ui.widget("HeadShade", {kTopLeft, {0, 85}, {0, 170}});
    auto& headRect = *head.getComponent<engine::RectTransform>();
    headRect.anchorMax = {1.0f, 0.0f};
    headRect.pivot = {0.5f, 0.5f};
    headRect.rotation = 180.0f;
    auto& headImage = head.addComponent<engine::Image>();
    headImage.sprite = "Shade";
    headImage.color = {0, 0, 0, 0.6f};
    // Both shades let touches through; otherwise these strips across the screen could take the
    // touches meant for the buttons they lie behind.
    headImage.raycastTarget = false;
}

}  // namespace

void buildMenuHome(const Builder& ui, MainMenu& menu, std::function<void()> openTrophies) {
    // The shades are made before the other widgets so that they lie behind them and darken the
    // garage, not the type.
    buildShades(ui);
    buildTitle(ui, menu);
    buildCorner(ui, menu, std::move(openTrophies));
    buildDaily(ui, menu);
    buildBigButtons(ui, menu);
    buildHint(ui, menu);
    buildFooter(ui, menu);
}
