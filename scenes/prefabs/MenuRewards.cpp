/*
 * Builds the daily-reward card, the free-coins card and the limited-offer panel, and ties their
 * buttons to the components behind them. The first two are modals whose dimmed root gets a closed
 * fading animator, kept in MainMenu as dr and ads. Click handlers hold references to MainMenu,
 * AdRewardManager or LimitedOffer, so those must live as long as the buttons. No coins are paid
 * here: a handler just passes the request on.
 */
#include "scenes/prefabs/MenuRewards.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "menus/MainMenu.h"
#include "services/AdRewardManager.h"
#include "services/LimitedOffer.h"
#include "state/Catalogue.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using namespace menustyle;
using uibuild::kBottomCentre;
using uibuild::kCentre;
using uibuild::kTopCentre;
using uibuild::kTopLeft;
using uibuild::kTopRight;

namespace {

// Coins of each day of the streak; the due day's label shows its object's name, "+750".
constexpr std::array<int, 7> kDailyCoins{500, 750, 1000, 1500, 2000, 3000, 5000};
constexpr Vec2 kDayCard{112.0f, 176.0f};
constexpr float kDayGap = 10.0f;

void closeButton(const Builder& card, std::function<void()> close) {
    auto& button =
        card.roundButton("CloseButton", "IconClose", {kTopRight, {-16, 16}, {48, 48}}, kGlassLight);
    onClick(button, std::move(close));
}

// The zero-based day indexes kDailyCoins and matches the card's place in menu.rew and menu.rewBtn,
// so the cards must be built once each in ascending order.
void buildDay(const Builder& row, MainMenu& menu, int day, float x) {
    GameObject& card =
        row.panel("Day" + std::to_string(day + 1), {kTopLeft, {x, 0}, kDayCard}, kGlassLight)
            .gameObject();
    Builder inside = row.under(card);
    inside
        .label("Heading", "DAY " + std::to_string(day + 1), {kTopCentre, {0, 10}, {kDayCard.x, 24}},
               kSmallSize, TextAnchor::MiddleCenter)
        .color = kMuted;
    inside.icon("Coin", "IconCoin", {kTopCentre, {0, 40}, {36, 36}}, kGold);
    std::string reward = "+" + engine::formatNumber(kDailyCoins[day], "#,0");
    // The object's name carries the amount while the text starts as a question mark; renaming the
    // object changes what the due day shows.
    auto& label = inside.label(reward, "?", {kTopCentre, {0, 82}, {kDayCard.x, 34}}, 24.0f,
                               TextAnchor::MiddleCenter);
    label.wrap = false;
    menu.rew.push_back(&label);
    auto& claim = inside.button("Claim", "CLAIM", {kBottomCentre, {0, -10}, {96, 40}}, kAccent,
                                nullptr, kSmallSize);
    // Captured by value, since this local is gone by the time the button is pressed.
    int coins = kDailyCoins[day];
    onClick(claim, [&menu, coins] { menu.ShowStreakAd(coins); });
    menu.rewBtn.push_back(&claim.gameObject());
}

}  // namespace

void buildDailyPanel(const Builder& ui, MainMenu& menu) {
    GameObject* root = nullptr;
    // Seven steps of 122 less the last gap make 844, and 80 adds a margin of 40 on each side: 924.
    // The Days row starts at 40 and is 844 wide, so the last card, from 732 to 844, ends flush
    // with it.
    float width = kDailyCoins.size() * (kDayCard.x + kDayGap) - kDayGap + 80;
    GameObject& card = modal(ui, "Daily", {width, 400}, "DAILY REWARD", &root);
    // modal fills root, so this must follow it. On the dimmed layer the animator fades backdrop
    // and card together.
    menu.dr = &fadingPanel(*root);
    Builder onCard = ui.under(card);
    auto& hint = onCard.label(
        "Hint", "Watch a short video each day to claim. Miss two days and the streak starts again.",
        {kTopCentre, {0, 86}, {width - 80, 48}}, kBodySize, TextAnchor::MiddleCenter);
    hint.color = kMuted;
    Builder row = ui.under(onCard.widget("Days", {kTopLeft, {40, 150}, {width - 80, kDayCard.y}}));
    for (int day = 0; day < static_cast<int>(kDailyCoins.size()); ++day)
        buildDay(row, menu, day, day * (kDayCard.x + kDayGap));
    closeButton(onCard, [&menu] { menu.openDaily(); });
}

void buildFreeCoinsPanel(const Builder& ui, MainMenu& menu) {
    GameObject* root = nullptr;
    GameObject& card = modal(ui, "FreeCoins", {600, 380}, "FREE COINS", &root);
    menu.ads = &fadingPanel(*root);
    // Made before the label and the button below, so that both can be handed to it.
    auto& reward = root->addComponent<AdRewardManager>();
    Builder onCard = ui.under(card);
    onCard.icon("Coins", "IconCoin", {kTopCentre, {0, 96}, {88, 88}}, kGold);
    auto& amount =
        onCard.label("Amount", "+" + std::to_string(AdRewardManager::kRewardCoins),
                     {kTopCentre, {0, 190}, {300, 44}}, kHeadingSize, TextAnchor::MiddleCenter);
    amount.color = kGold;
    reward.adShow = &amount.gameObject();
    auto& watch = onCard.button("WatchButton", "WATCH VIDEO", {kBottomCentre, {0, -36}, {320, 76}},
                                kAccent, "IconVideo", 24.0f);
    onClick(watch, [&reward] { reward.ShowRewardedAd(); });
    reward.adButton = &watch.gameObject();
    closeButton(onCard, [&menu] { menu.AdsMenu(); });
}

void buildLimitedOffer(const Builder& ui) {
    GameObject& card =
        ui.panel("LimitedOffer", {uibuild::kTopRight, {-28, 150}, {330, 232}}).gameObject();
    auto& offer = card.addComponent<LimitedOffer>();
    Builder inside = ui.under(card);
    GameObject& ribbon = inside.widget("Ribbon", {kTopLeft, {0, 0}, {330, 40}});
    inside.plate(ribbon, "RoundPlate", kAccent);
    auto& ribbonText =
        inside.under(ribbon).label("Text", "LIMITED OFFER", {kTopLeft, {18, 0}, {250, 40}}, 20.0f);
    ribbonText.wrap = false;
    ribbonText.bold = true;
    std::string car(kCatalogue[LimitedOffer::kOfferedCar].name);
    inside.label("Car", car, {kTopLeft, {18, 52}, {300, 36}}, kHeadingSize).wrap = false;
    auto& was = inside.label(
        "Price",
        engine::formatNumber(kCatalogue[LimitedOffer::kOfferedCar].price, "#,0") + " coins",
        {kTopLeft, {18, 90}, {180, 26}}, kBodySize);
    was.color = kMuted;
    // The price label runs from 90 to 116, so a bar at 103 crosses its middle. It is created after
    // the label to be drawn over it, and its fixed width ends at 138, short of FREE at 150.
    inside.widget("Strike", {kTopLeft, {18, 103}, {120, 2}}).addComponent<engine::Image>().color =
        kMuted;
    auto& free = inside.label("Free", "FREE", {kTopLeft, {150, 86}, {120, 32}}, 26.0f);
    free.color = kGold;
    // A width of 294 in a panel of 330 leaves 18 on each side, in line with the texts above.
    auto& get = inside.button("GetButton", "WATCH & GET IT", {kBottomCentre, {0, -16}, {294, 60}},
                              kAccent, "IconVideo", kBodySize);
    onClick(get, [&offer] { offer.GetOffer(); });
    auto& close =
        inside.roundButton("CloseButton", "IconClose", {kTopRight, {-4, 0}, {48, 48}}, kAccentDark);
    onClick(close, [&offer] { offer.exitOffer(); });
}
