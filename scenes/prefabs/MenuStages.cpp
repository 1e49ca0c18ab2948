/*
 * Builds the stage selection and its loading screen, and fills PlayMenu's pointers to the widgets
 * it works on. buildMenuStages makes the root layer with its closed fading animator and the
 * PlayMenu component, then the stage cards, then the detail panel that slides in beside them.
 * Clicks carry an index back to PlayMenu: a card calls SelectStage, a row ScrollSelect.
 * buildLoadingScreen takes the PlayMenu that buildMenuStages returns, so it has to run after it.
 */
#include "scenes/prefabs/MenuStages.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/ListView.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "instruments/loadBar.h"
#include "menus/MainMenu.h"
#include "menus/PlayMenu.h"
#include "scenes/content/GameSounds.h"
#include "scenes/content/MenuPictures.h"
#include "state/Catalogue.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using namespace menustyle;
using uibuild::kBottomRight;
using uibuild::kCentre;
using uibuild::kTopLeft;
using uibuild::kTopRight;

namespace {

// Sets how many row widgets are made. It must be at least 5, because the city's lists copy the
// first five rows.
constexpr int kRows = kCarCount;  // the longest list: an opponent per catalogue car
constexpr float kRowHeight = 46.0f;
constexpr float kRowGap = 6.0f;
constexpr Vec2 kCard{330.0f, 104.0f};
constexpr float kCardGap = 10.0f;
constexpr Vec2 kPicture{320.0f, 180.0f};
// The stage cards end at 24 + 330 = 354, which leaves a gap of 26. The panel then runs to 380 +
// 876 = 1256 across and 100 + 596 = 696 down, a margin of 24 on the 1280x720 reference.
constexpr float kDetailLeft = 380.0f;
constexpr float kDetailTop = 100.0f;
constexpr Vec2 kDetail{876.0f, 596.0f};
// On a small screen the detail opens over the stage cards: they must not show through.
constexpr engine::Color kSolidGlass{kGlass.r, kGlass.g, kGlass.b, 1.0f};

struct StageCard {
    const char* title;
    const char* picture;
};
// The order is the stage index passed to SelectStage. Give every stage an entry: if kStageCount
// grows alone, this still compiles, with null titles and pictures at the end.
constexpr std::array<StageCard, PlayMenu::kStageCount> kCards{{{"DRAG RACE", "SceneDrag"},
                                                               {"CITY", "SceneCity"},
                                                               {"TRACK", "SceneTrack"},
                                                               {"BAVARIAN CITY", "SceneBavarian"},
                                                               {"OFF-ROAD", "SceneOffRoad"}}};
// The mission pictures, CityIcon 0 to 3.
constexpr std::array<const char*, 4> kMissionPictures{"SceneCity", "SceneHideSeek", "SceneFuel",
                                                      "SceneFast"};

void buildStageCards(const Builder& ui, PlayMenu& play) {
    for (int i = 0; i < PlayMenu::kStageCount; ++i) {
        // Cards step by 114: the fifth starts at 100 + 4 * 114 = 556 and ends at 660.
        Vec2 at{24.0f, kDetailTop + i * (kCard.y + kCardGap)};
        GameObject& card =
            ui.panel(std::string("Stage") + std::to_string(i), {kTopLeft, at, kCard}).gameObject();
        Builder inside = ui.under(card);
        // The picture must not take touches, or a press on it would miss the card's own button.
        inside.picture("Picture", kCards[i].picture, {kTopLeft, {8, 8}, {156, 88}}).raycastTarget =
            false;
        inside.label("Title", kCards[i].title, {kTopLeft, {178, 0}, {150, kCard.y}}, 20.0f).wrap =
            true;
        auto& button = card.addComponent<engine::Button>();
        onClick(button, [&play, i] { play.SelectStage(i); });
    }
}

void buildRows(const Builder& detail, PlayMenu& play) {
    // The height is the rows plus the gaps between them, with none after the last: five rows would
    // take 5 * 46 + 4 * 6 = 254.
    GameObject& list = detail.widget(
        "Rows", {kTopLeft, {24, 262}, {520, kRows * kRowHeight + (kRows - 1) * kRowGap}});
    auto& view = list.addComponent<engine::ListView>();
    view.rowHeight = kRowHeight;
    view.spacing = kRowGap;
    Builder rows = detail.under(list);
    for (int i = 0; i < kRows; ++i) {
        GameObject& row = rows.layer("Row" + std::to_string(i));
        rows.plate(row, "RoundPlate", kGlassLight);
        auto& label =
            rows.under(row).label("Label", "", {kTopLeft, {18, 0}, {480, kRowHeight}}, 20.0f);
        label.wrap = false;
        onClick(row.addComponent<engine::Button>(), [&play, i] { play.ScrollSelect(i); });
        // Both lists grow in step, so entry i of each belongs to the row whose click sends i.
        // Running this twice for one PlayMenu would append a second set.
        play.ScrollItems.push_back(&row);
        play.ScrollText.push_back(&label);
    }
    // The drag race and the track race list an opponent per car; the city its five missions.
    play.ScrollItemsDrag = play.ScrollItems;
    // These lists copy pointers, not widgets: the stages share the same rows, and a change made
    // through one list shows in the others. The copies must come after the loop, when the source
    // lists are full.
    play.ScrollTextDrag = play.ScrollText;
    play.ScrollItemsTrack = play.ScrollItems;
    play.ScrollTextTrack = play.ScrollText;
    play.ScrollItemsCity.assign(play.ScrollItems.begin(), play.ScrollItems.begin() + 5);
    play.ScrollTextCity.assign(play.ScrollText.begin(), play.ScrollText.begin() + 5);
}

// The four mission pictures, the drag picture and the track picture share one spot, so one drawn
// later covers those before it. None is hidden here.
void buildPictures(const Builder& detail, PlayMenu& play) {
    engine::Vec2 at{24, 24};
    for (const char* picture : kMissionPictures)
        play.CityIcon.push_back(
            &detail.picture(picture, picture, {kTopLeft, at, kPicture}).gameObject());
    play.DragIcon = &detail.picture("DragIcon", "SceneDrag", {kTopLeft, at, kPicture}).gameObject();
    play.TrackIcon =
        &detail.picture("TrackIcon", "SceneTrack", {kTopLeft, at, kPicture}).gameObject();
}

void buildDetail(const Builder& ui, PlayMenu& play) {
    GameObject& panel =
        ui.panel("StageDetail", {kTopLeft, {kDetailLeft, kDetailTop}, kDetail}, kSolidGlass)
            .gameObject();
    // Closed, the panel is shifted right by 936, so its left edge goes from 380 to 1316, beyond
    // the 1280 reference width.
    play.Anim = &slidingPanel(panel, {kDetail.x + 60.0f, 0.0f});
    Builder detail = ui.under(panel);
    buildPictures(detail, play);
    play.StageTitle = &detail.label("StageTitle", "", {kTopLeft, {366, 24}, {420, 48}}, 34.0f);
    play.StageTitle->wrap = false;
    play.StageInfo = &detail.label("StageInfo", "", {kTopLeft, {366, 80}, {480, 124}}, kBodySize,
                                   TextAnchor::UpperLeft);
    play.StageInfo->color = kMuted;
    play.StageScrollInfo =
        &detail.label("StageScrollInfo", "", {kTopLeft, {24, 222}, {300, 32}}, 22.0f);
    play.StageScrollInfo->color = kGold;
    buildRows(detail, play);
    // The button spans 598 to 848 across, clear of the rows, which end at 544. The notice sits
    // above it, with its bottom 12 over the button's top.
    auto& start = detail.button("StartButton", "START", {kBottomRight, {-28, -28}, {250, 80}},
                                kAccent, "IconPlay", 28.0f);
    onClick(start, [&play] { play.PlayScene(); });
    play.StartButton = &start.gameObject();
    play.Notice = &detail.label("Notice", "", {kBottomRight, {-28, -120}, {280, 90}}, kBodySize,
                                TextAnchor::LowerRight);
    play.Notice->color = kGold;
    auto& close = detail.roundButton("BackButton", "IconClose", {kTopRight, {-16, 16}, {48, 48}},
                                     kGlassLight);
    onClick(close, [&play] { play.back(); });
}

}  // namespace

void buildLoadingScreen(const Builder& ui, PlayMenu& play) {
    GameObject& screen = ui.layer("LoadingScreen");
    screen.addComponent<engine::Image>().color = {0.03f, 0.035f, 0.05f, 1.0f};
    Builder inside = ui.under(screen);
    auto& spinner = inside.icon("Spinner", "IconSpinner", {kCentre, {0, -30}, {96, 96}}, kAccent);
    spinner.gameObject().addComponent<loadBar>();
    inside.label("Loading", "LOADING", {kCentre, {0, 60}, {400, 48}}, kHeadingSize,
                 TextAnchor::MiddleCenter);
    auto& tip = inside.label("Tip", "Tip: SPORT mode keeps the revs up for a faster start.",
                             {kCentre, {0, 110}, {700, 32}}, kBodySize, TextAnchor::MiddleCenter);
    tip.color = kMuted;
    // Switched off once its children are in place; the stored pointer is how PlayMenu reaches it.
    screen.setActive(false);
    play.LoadingScreen = &screen;
}

PlayMenu& buildMenuStages(const Builder& ui, MainMenu& menu) {
    GameObject& root = ui.layer("Stages");
    root.addComponent<engine::Image>().color = {0.02f, 0.03f, 0.05f, 0.8f};
    // The root starts closed, so the stage selection stays unseen until the flag of this animator
    // is set.
    menu.stages = &fadingPanel(root);
    auto& play = root.addComponent<PlayMenu>();
    play.press = &addSound(root, Sound::Click);
    Builder inside = ui.under(root);
    auto& back =
        inside.roundButton("StagesBack", "IconBack", {kTopLeft, {24, 24}, {56, 56}}, kGlassLight);
    onClick(back, [&menu] { menu.EnterExitPlay(); });
    inside.label("Heading", "CHOOSE A STAGE", {kTopLeft, {96, 24}, {600, 56}}, kTitleSize).wrap =
        false;
    buildStageCards(inside, play);
    // Built after the cards so that it is drawn over them where the two overlap.
    buildDetail(inside, play);
    return play;
}
