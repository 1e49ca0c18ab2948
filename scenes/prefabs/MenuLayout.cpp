/*
 * Fits the menu's widgets, already built elsewhere, to the size of the screen. Each screen is
 * handled alike: a Layer finds widgets by path, FlowBoxes group them into rows, columns and
 * stacks, and PanelArrangement::fit tries the groups at the candidate places. Where one shape may
 * not fit, several shapes of the same widgets are offered, and an arrangement that still fails is
 * logged rather than refused. addMenuLayout installs the whole pass as the callback of a
 * ScreenLayout. Widgets are looked up afresh on each pass, so nothing found here is kept between
 * screen sizes.
 */
#include "scenes/prefabs/MenuLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/ListView.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScreenLayout.h"
#include "engine/core/ui/UiLayout.h"
#include "scenes/prefabs/PanelArrangement.h"
#include "scenes/prefabs/UiBuild.h"

using engine::FlowBox;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using Slide = engine::PanelPlacer::Slide;
using Boxes = std::vector<FlowBox>;

namespace {

// Points as fractions of the screen or of a box, with y growing downwards: {0, 1} is the
// bottom-left corner. The single numbers further down say where along a neighbour's edge a panel
// is lined up.
constexpr Vec2 kTopLeft{0.0f, 0.0f}, kTopRight{1.0f, 0.0f};
constexpr Vec2 kCentre{0.5f, 0.5f}, kRightMiddle{1.0f, 0.5f};
constexpr Vec2 kBottomLeft{0.0f, 1.0f}, kBottomCentre{0.5f, 1.0f}, kBottomRight{1.0f, 1.0f};
constexpr float kStart = 0.0f, kMiddle = 0.5f, kEnd = 1.0f;
constexpr Vec2 kLeftAligned{0.0f, 0.5f}, kTopAligned{0.5f, 0.0f};
// The room inside a card round what it holds, and the shade past the type it darkens.
constexpr float kCardPadding = 24.0f;
constexpr float kShadeReach = 60.0f;
constexpr float kMarginUnits = uibuild::kMargin;
// The stage detail's list holds a row for each car; in two columns the info text and the
// list are narrower.
constexpr int kStageRows = 6;
constexpr float kNarrowInfo = 380.0f, kNarrowRows = 420.0f;
constexpr float kWideInfo = 460.0f, kWideRows = 460.0f;

// The widgets under one of the canvas's layers, by their paths.
class Layer {
  public:
    // Only a reference to the finder is kept, so the finder has to outlive the Layer. The name
    // becomes a path prefix: in the layer "Menu", "Title" is looked up as "Menu/Title".
    Layer(const WidgetFinder& find, std::string name) : find_(find), name_("Canvas") {
        prefix_ = std::move(name) + "/";
    }
    // The result can be null, so callers test it before using the object.
    GameObject* operator()(const std::string& path) const {
        return find_(name_, (prefix_ + path).c_str());
    }
    FlowBox box(const std::string& path) const { return FlowBox::of((*this)(path)); }
    // The range leaves out `to`: "Stage" with 0 and 5 gives Stage0 to Stage4, and the days,
    // numbered from 1, are asked for with 1 and 8.
    Boxes boxes(const std::string& stem, int from, int to) const {
        Boxes out;
        for (int i = from; i < to; ++i) out.push_back(box(stem + std::to_string(i)));
        return out;
    }

  private:
    const WidgetFinder& find_;
    const char* name_;
    std::string prefix_;
};

// A widget's width in units, set before it is measured: a label that spans a card.
void setWidth(GameObject* o, float units) {
    // A null object, or one without a RectTransform, is passed over, so callers can hand in the
    // result of a lookup directly.
    if (auto* rt = o ? o->getComponent<engine::RectTransform>() : nullptr) rt->sizeDelta.x = units;
}

// Rows of `perRow` of the boxes, one under another, on the frame if one is given.
FlowBox grid(const Boxes& items, size_t perRow, Vec2 align = kTopAligned,
             GameObject* frame = nullptr) {
    // The last row takes what is left: seven days at four per row make rows of 4 and 3, five stage
    // cards in pairs make 2, 2 and 1. The std::min keeps the end iterator inside the list.
    // `perRow` has to be above 0, or the loop would not advance. `align` lines up the rows with
    // one another; inside a row the tops are level.
    Boxes rows;
    for (size_t i = 0; i < items.size(); i += perRow)
        rows.push_back(FlowBox::row(
            Boxes(items.begin() + static_cast<long>(i),
                  items.begin() + static_cast<long>(std::min(items.size(), i + perRow))),
            kTopAligned));
    return FlowBox::column(rows, align, frame);
}

// Only reports; the panels stay where the fit has put them. Several callers pass the fit itself as
// the last argument, so removing such a call would also remove the placing.
void reportMisfit(engine::Scene& scene, const engine::Screen& screen, const char* what,
                  const PanelArrangement& a) {
    if (a.complete()) return;
    scene.world().log().error(std::string("The ") + what + " does not fit a " +
                              std::to_string(screen.width()) + "x" +
                              std::to_string(screen.height()) + " screen: some panels overlap");
}

// ---- The home screen. ----
struct Home {
    FlowBox title, corner, daily, offer, buttonsRow, buttonsColumn, socials, version, bubble;
};

Home findHome(const Layer& l) {
    Home h;
    h.title = FlowBox::column(
        {l.box("Title"),
         FlowBox::row({l.box("LevelBadge"),
                       FlowBox::column({l.box("LevelCaption"), l.box("LevelTrack")}, kLeftAligned)},
                      kLeftAligned)},
        kLeftAligned);
    h.corner = FlowBox::row({l.box("CoinPill"), l.box("MusicButton"), l.box("TrophiesButton")});
    h.daily = l.box("DailyButton");
    h.offer = l.box("LimitedOffer");
    // Lined up by their feet, because the play button is taller than its neighbours, 96 units
    // against 84.
    h.buttonsRow = FlowBox::row(
        {l.box("GarageButton"), l.box("PlayButton"), l.box("CustomizeButton")}, {0.5f, 1.0f});
    h.buttonsColumn = FlowBox::column(
        {l.box("PlayButton"), FlowBox::row({l.box("GarageButton"), l.box("CustomizeButton")})});
    h.socials = FlowBox::row({l.box("FacebookButton"), l.box("InstagramButton")});
    h.version = l.box("Version");
    h.bubble = l.box("TutBubble");
    return h;
}

// Empty where a panel was not placed, which fitShades has to allow for.
struct HomeRects {
    std::optional<Rect> title, corner, buttons;
};

// The order of the calls matters: a panel placed relative to another needs that one's rectangle
// first. So the daily button follows the title, the offer follows both the corner and the daily
// button, and the bubble follows the big buttons.
HomeRects arrangeHome(const Home& h, PanelArrangement& a) {
    const engine::PanelPlacer& at = a.at();
    HomeRects r;
    r.corner = a.put(h.corner, {at.at(kTopRight)});
    r.title = a.put(h.title, {at.at(kTopLeft, Slide::Down)});
    // Places are listed from the preferred one on: under the title, else down along the left edge.
    auto daily = a.put(h.daily, {at.below(r.title, kStart), at.at(kTopLeft, Slide::Down)});
    a.put(h.offer, {at.below(r.corner, kEnd), at.at(kTopRight, Slide::Down),
                    at.rightOf(daily, kStart, Slide::Down)});
    a.put(h.socials, {at.at(kBottomLeft)});
    a.put(h.version, {at.at(kBottomRight)});
    r.buttons = a.putEither({&h.buttonsRow, &h.buttonsColumn}, {at.at(kBottomCentre, Slide::Down)});
    a.put(h.bubble, {at.above(r.buttons, kMiddle, Slide::Across)});
    return r;
}

// The shades darken the screen behind the type at the top and the buttons at the foot.
void fitShades(const Layer& l, const HomeRects& r, const engine::Screen& screen, float scale) {
    const float reach = kShadeReach * scale;
    const float w = screen.size().x;
    // The lower of the two bottom edges counts. With the title ending at 140 and the corner at 90,
    // at scale 1, the head shade is 140 + 60 = 200 pixels high.
    float top = 0.0f;
    for (const auto& rect : {r.title, r.corner})
        if (rect) top = std::max(top, rect->y + rect->height);
    if (GameObject* head = l("HeadShade"))
        engine::UiLayout::pin(*head, {0, 0, w, top + reach}, scale);
    if (GameObject* foot = l("FootShade"); foot && r.buttons) {
        // Runs from a little above the buttons to the foot of the screen: with buttons at y = 590
        // on a screen 720 high, from 530 for 190 pixels. The clamp keeps tall buttons from pushing
        // the start above the screen. Without placed buttons the shade keeps its old frame.
        const float from = std::max(0.0f, r.buttons->y - reach);
        engine::UiLayout::pin(*foot, {0, from, w, screen.size().y - from}, scale);
    }
}

void arrangeHomeScreen(engine::Scene& scene, const engine::Screen& screen, const Layer& l) {
    const Home home = findHome(l);
    HomeRects rects;
    // `rects` is overwritten by each call of the lambda, so it holds the latest attempt. The
    // shades come after the fit since they need both these rectangles and the scale it settled on.
    const PanelArrangement done =
        PanelArrangement::fit(screen, [&](PanelArrangement& a) { rects = arrangeHome(home, a); });
    reportMisfit(scene, screen, "main menu", done);
    fitShades(l, rects, screen, done.sizing().scale);
}

// ---- The stages. ----
void setHeight(GameObject* o, float units) {
    // Like setWidth, does nothing for a null object or one without a RectTransform.
    if (auto* rt = o ? o->getComponent<engine::RectTransform>() : nullptr) rt->sizeDelta.y = units;
}

// The chosen stage's detail, in two columns beside the stage cards where there is room; on
// a narrow screen in one column, on a low one in two, its rows a scrolling window of a few.
struct Detail {
    FlowBox wide, tall, narrow, low;
};

// Builds four shapes of the same widgets, differing in columns, widths and visible rows. Without
// the list or the info text it returns four empty boxes, since the row height and the spacing come
// from the list.
Detail findDetail(const Layer& l) {
    const std::string d = "StageDetail/";
    GameObject* panel = l("StageDetail");
    GameObject* rows = l(d + "Rows");
    GameObject* info = l(d + "StageInfo");
    const auto* list = rows ? rows->getComponent<engine::ListView>() : nullptr;
    if (!list || !info) return {};
    // The pictures share one place, as do other groups built with `stack` in this file, so
    // whichever is showing appears in the same spot.
    const FlowBox pictures =
        FlowBox::stack({l.box(d + "SceneCity"), l.box(d + "SceneHideSeek"), l.box(d + "SceneFuel"),
                        l.box(d + "SceneFast"), l.box(d + "DragIcon"), l.box(d + "TrackIcon")});
    const FlowBox back = l.box(d + "BackButton");
    const FlowBox foot =
        FlowBox::row({l.box(d + "Notice"), l.box(d + "StartButton")}, {0.5f, 1.0f});
    // The list shows this many rows, and the info and the list are this wide.
    auto shape = [&](float shown, float infoWidth, float rowsWidth) {
        // Six rows have five gaps, and a partly shown row adds no gap after it. With rows of 40
        // and a spacing of 8, all six take 280; 3.5 rows take 140 + 24 = 164. Asking for 6 would
        // give 240 + 48 = 288, one gap too many, which std::min cuts back to 280.
        const float all = kStageRows * list->rowHeight + (kStageRows - 1) * list->spacing;
        setHeight(rows, std::min(all, shown * list->rowHeight + std::floor(shown) * list->spacing));
        setWidth(rows, rowsWidth);
        setWidth(info, infoWidth);
    };
    // A lambda so that the boxes of the info text and the rows are taken anew after each call of
    // `shape`. Taken once beforehand, like `pictures` and `foot`, they would miss the new sizes.
    auto twoColumns = [&]() {
        return FlowBox::row(
                   {FlowBox::column({pictures, l.box(d + "StageTitle"), l.box(d + "StageInfo")},
                                    kLeftAligned),
                    FlowBox::column({FlowBox::row({l.box(d + "StageScrollInfo"), back}),
                                     l.box(d + "Rows"), foot},
                                    kLeftAligned)},
                   kTopAligned, panel)
            .padded(kCardPadding);
    };
    Detail out;
    // Each call of `shape` has to come directly before the shape it is meant for, as both work on
    // the same widgets.
    shape(static_cast<float>(kStageRows), kNarrowInfo, kNarrowRows);
    out.wide = twoColumns();
    shape(3.5f, kNarrowInfo, kNarrowRows);
    out.low = twoColumns();
    auto oneColumn = [&]() {
        return FlowBox::column(
                   {FlowBox::row({pictures, back}, kTopAligned), l.box(d + "StageTitle"),
                    l.box(d + "StageInfo"), l.box(d + "StageScrollInfo"), l.box(d + "Rows"), foot},
                   kLeftAligned, panel)
            .padded(kCardPadding);
    };
    // A single column has the whole card to itself, so the text and the list are wider here; the
    // narrow variant below shows only 2.5 rows and leaves the rest to scrolling.
    shape(static_cast<float>(kStageRows), kWideInfo, kWideRows);
    out.tall = oneColumn();
    shape(2.5f, kWideInfo, kWideRows);
    out.narrow = oneColumn();
    return out;
}

// Closed, the detail waits just past the screen's right edge, wherever it opens.
void slideDetailAway(const engine::Screen& screen, const Layer& l) {
    GameObject* detail = l("StageDetail");
    auto* anim = detail ? detail->getComponent<engine::Animator>() : nullptr;
    if (!anim || !detail->parent()) return;
    // Reads the detail's place, so this has to run after the detail has been arranged. The resting
    // frame is used because the panel may be slid away at the moment.
    const auto at = engine::UiLayout::restingFrameOf(*detail);
    const auto around = engine::UiLayout::restingFrameOf(*detail->parent());
    if (!at || !around) return;
    const float ppu = around->pixelsPerUnit;
    // The distance is in pixels and the offset in the parent's units. With a screen 1280 wide, the
    // detail at x = 700 and 2 pixels per unit, 290 units bring its left edge to the screen's edge,
    // and the margin takes it past. The test avoids dividing by zero.
    if (ppu > 0.0f)
        anim->closedOffset = {(screen.size().x - at->rect.x) / ppu + kMarginUnits, 0.0f};
}

// Goes through up to four fits, from the roomiest layout to the tightest, and moves the closed
// detail off the screen at the end, when its place is final.
void arrangeStages(engine::Scene& scene, const engine::Screen& screen, const Layer& l) {
    const FlowBox header = FlowBox::row({l.box("StagesBack"), l.box("Heading")}, kLeftAligned);
    const Boxes cards = l.boxes("Stage", 0, 5);
    const FlowBox column = grid(cards, 1, kLeftAligned);
    const FlowBox pairs = grid(cards, 2, kLeftAligned);
    const Detail detail = findDetail(l);
    // Beside the stage cards where there is room for both.
    const PanelArrangement beside = PanelArrangement::fit(screen, [&](PanelArrangement& a) {
        const engine::PanelPlacer& at = a.at();
        auto top = a.put(header, {at.at(kTopLeft)});
        auto list = a.putEither({&column, &pairs}, {at.below(top, kStart)});
        a.put(detail.wide, {at.rightOf(list, kStart, Slide::Down), at.at(kTopRight, Slide::Down)});
    });
    // Complete means that the heading, the cards and the wide detail all found room, so the
    // fallbacks below are not needed.
    if (beside.complete()) return slideDetailAway(screen, l);
    // Otherwise the cards under the heading, and the detail over them as a page of its own
    // with its own close key.
    reportMisfit(scene, screen, "stage choice",
                 PanelArrangement::fit(screen, [&](PanelArrangement& a) {
                     // The detail takes no part in this fit, so the cards may use the whole width
                     // and pairs are tried before the single column.
                     auto top = a.put(header, {a.at().at(kTopLeft)});
                     a.putEither({&pairs, &column}, {a.at().below(top, kStart)});
                 }));
    // Under the heading where there is room, else over it too.
    const PanelArrangement page = PanelArrangement::fit(screen, [&](PanelArrangement& a) {
        // The heading is placed again only so that the detail keeps clear of it. The cards are
        // left out, since the detail may cover them.
        auto top = a.put(header, {a.at().at(kTopLeft)});
        a.putEither({&detail.tall, &detail.low, &detail.narrow},
                    {a.at().below(top, kMiddle, Slide::Across)});
    });
    // The last resort drops the heading from the fit as well and centres the detail on the screen.
    // Only a failure here is logged for the detail.
    if (!page.complete())
        reportMisfit(scene, screen, "stage detail",
                     PanelArrangement::fit(screen, [&](PanelArrangement& a) {
                         a.putEither({&detail.low, &detail.narrow}, {a.at().at(kCentre)});
                     }));
    slideDetailAway(screen, l);
}

// ---- The garage. ----
void arrangeGarage(engine::Scene& scene, const engine::Screen& screen, const Layer& shop,
                   const Layer& arrows) {
    // The arrows live in a layer of their own but stand in one row with the price, which is why
    // this function takes two Layers.
    const FlowBox header = FlowBox::row({shop.box("BackButton"), shop.box("ShopTitle")});
    const FlowBox coins = shop.box("CoinsPill");
    const FlowBox figures = shop.box("CarInfo");
    // Selecting, buying and the price share one place between the arrows, so the row keeps its
    // width whichever is showing.
    const FlowBox price =
        FlowBox::stack({shop.box("SelectButton"), shop.box("BuyButton"), shop.box("CarPrice")});
    const FlowBox bottom = FlowBox::row({arrows.box("ArrowLeft"), price, arrows.box("ArrowRight")});
    const FlowBox showcase = shop.box("ViewButton");
    Boxes keys;
    // Each key is stacked with its "Locked" twin, so the two take the same place and a grid counts
    // them as one key.
    for (const char* key : {"PaintButton", "EngineButton", "TopSpeedButton", "FuelButton"})
        keys.push_back(FlowBox::stack({shop.box(key), shop.box(std::string(key) + "Locked")}));
    const FlowBox keyColumn = grid(keys, 1);
    const FlowBox keyPairs = grid(keys, 2);
    const FlowBox panels = FlowBox::stack({shop.box("EnginePanel"), shop.box("TopSpeedPanel"),
                                           shop.box("FuelPanel"), shop.box("PaintPanel")});
    const bool portrait = uibuild::isPortrait(screen);
    const PanelArrangement done = PanelArrangement::fit(screen, [&](PanelArrangement& a) {
        const engine::PanelPlacer& at = a.at();
        auto top = a.put(header, {at.at(kTopLeft)});
        // On a screen too narrow for both in one line, the coins drop below the heading; the
        // figures then have the place under the coins as their second choice.
        auto pill = a.put(coins, {at.at(kTopRight), at.below(top, kStart)});
        auto info = a.put(figures, {at.below(top, kStart), at.below(pill, kStart)});
        auto foot = a.put(bottom, {at.at(kBottomCentre, Slide::Across)});
        a.put(showcase, {at.at(kBottomLeft), at.above(foot, kStart), at.above(foot, kEnd)});
        std::optional<Rect> side;
        // An upright screen keeps the keys near the car's figures and opens the panels beneath
        // them. A wide one has the keys on the right edge and the panels to their left.
        if (portrait) {
            side = a.putEither({&keyColumn, &keyPairs},
                               {at.rightOf(info, kStart), at.below(info, kStart)});
            a.put(panels,
                  {at.below(info, kStart, Slide::Across), at.below(side, kStart, Slide::Across)});
        } else {
            side = a.putEither({&keyColumn, &keyPairs},
                               {at.at(kRightMiddle, Slide::Down), at.below(pill, kEnd)});
            a.put(panels, {at.leftOf(side, kMiddle, Slide::Down), at.leftOf(side, kStart),
                           at.rightOf(info, kStart, Slide::Across)});
        }
    });
    reportMisfit(scene, screen, "garage", done);
}

// ---- The modal cards. ----

// A card whose contents are laid out anew: the first of the ways that fits, in the middle;
// its close key in its top-right corner.
void arrangeCard(engine::Scene& scene, const engine::Screen& screen, const Layer& l,
                 const char* card, std::initializer_list<const FlowBox*> ways) {
    const FlowBox close = l.box(std::string(card) + "/CloseButton");
    const PanelArrangement done = PanelArrangement::fit(
        screen, [&](PanelArrangement& a) { a.putEither(ways, {a.at().at(kCentre)}); });
    reportMisfit(scene, screen, card, done);
    const GameObject* cardObject = l(card);
    const auto frame = cardObject ? engine::UiLayout::frameOf(*cardObject) : std::nullopt;
    // A card that was not found, or one without a close key, needs nothing more.
    if (!frame || close.empty()) return;
    // Half the card's padding, 12 units at scale 1. For a card at x = 200, 800 wide, with a key of
    // 48, the key's left edge comes to 200 + 800 - 12 - 48 = 940.
    const float inset = kCardPadding * done.sizing().scale / 2;
    const Vec2 size = close.measure(done.sizing());
    close.place({frame->rect.x + frame->rect.width - inset - size.x, frame->rect.y + inset},
                done.sizing());
}

// The title and the accent under it, at the top of a card.
FlowBox heading(const Layer& l, const std::string& card) {
    return FlowBox::column({l.box(card + "/Title"), l.box(card + "/Accent")});
}

void arrangeDaily(engine::Scene& scene, const engine::Screen& screen, const Layer& l) {
    const std::string c = "DailyCard";
    const Boxes days = l.boxes(c + "/Days/Day", 1, 8);
    GameObject* card = l(c);
    GameObject* hint = l(c + "/Hint");
    GameObject* row = l(c + "/Days");
    // The hint's width is set before its box is taken, so the card is measured with the text
    // wrapped to this shape. The card and the "Days" object are passed as frames, so they follow
    // the size of what they hold.
    auto way = [&](size_t perRow, float hintWidth) {
        setWidth(hint, hintWidth);
        return FlowBox::column(
                   {heading(l, c), l.box(c + "/Hint"), grid(days, perRow, kCentre, row)}, kCentre,
                   card)
            .padded(kCardPadding);
    };
    // The day cards are 112 units and 10 apart.
    const FlowBox inRow = way(7, 840), inTwo = way(4, 470), inThree = way(3, 350);
    arrangeCard(scene, screen, l, c.c_str(), {&inRow, &inTwo, &inThree});
}

void arrangeTrophies(engine::Scene& scene, const engine::Screen& screen, const Layer& l) {
    const std::string c = "TrophiesViewCard";
    const Boxes badges = l.boxes(c + "/Trophy", 0, 6);
    GameObject* card = l(c);
    GameObject* best = l(c + "/Best");
    auto way = [&](size_t perRow, float bestWidth) {
        setWidth(best, bestWidth);
        return FlowBox::column({heading(l, c), grid(badges, perRow, kCentre), l.box(c + "/Best")},
                               kCentre, card)
            .padded(kCardPadding);
    };
    // Badges are 200 units and 10 apart.
    const FlowBox threes = way(3, 620), sixes = way(6, 620), twos = way(2, 410);
    arrangeCard(scene, screen, l, c.c_str(), {&threes, &sixes, &twos});
}

void arrangeCustomize(engine::Scene& scene, const engine::Screen& screen, const Layer& l) {
    const std::string c = "CustomizeCard/";
    GameObject* card = l("CustomizeCard");
    // Depends on the builder's naming: the caption of "NameField" is "NameFieldCaption".
    auto field = [&](const char* name) {
        return FlowBox::column({l.box(c + name + "Caption"), l.box(c + name)}, kLeftAligned);
    };
    const FlowBox name = field("NameField"), plate = field("PlateField");
    const Boxes units = l.boxes(c + "Units", 0, 2), steering = l.boxes(c + "Steering", 0, 3);
    auto choices = [&](const char* caption, const Boxes& keys, size_t perRow) {
        return FlowBox::column({l.box(c + caption), grid(keys, perRow, kLeftAligned)},
                               kLeftAligned);
    };
    const FlowBox save = l.box(c + "SaveButton"), head = heading(l, "CustomizeCard");
    // The heading and the save key centred over and under the fields and keys, which line up
    // on the left.
    auto way = [&](Boxes rows) {
        return FlowBox::column({head, FlowBox::column(std::move(rows), kLeftAligned), save},
                               kCentre, card)
            .padded(kCardPadding);
    };
    const FlowBox wide = way({FlowBox::row({name, plate}), choices("UnitsCaption", units, 2),
                              choices("SteeringCaption", steering, 3)});
    // For low screens: the fields and units on the left, the three steering keys one under another
    // on the right.
    const FlowBox low = way({FlowBox::row(
        {FlowBox::column({name, plate, choices("UnitsCaption", units, 2)}, kLeftAligned),
         choices("SteeringCaption", steering, 1)})});
    // For narrow screens: everything in one column, with the steering keys as a pair and a single
    // one below.
    const FlowBox tall = way(
        {name, plate, choices("UnitsCaption", units, 2), choices("SteeringCaption", steering, 2)});
    arrangeCard(scene, screen, l, "CustomizeCard", {&wide, &low, &tall});
}

// A card of a few lines, one under another.
void arrangeColumnCard(engine::Scene& scene, const engine::Screen& screen, const Layer& l,
                       const std::string& card, std::initializer_list<const char*> lines) {
    // `lines` are names of the card's own children, from top to bottom. There is a single shape,
    // so a screen too small for it ends in the log.
    Boxes items{heading(l, card)};
    for (const char* line : lines) items.push_back(l.box(card + "/" + line));
    const FlowBox way = FlowBox::column(items, kCentre, l(card)).padded(kCardPadding);
    arrangeCard(scene, screen, l, card.c_str(), {&way});
}

void arrangeLoading(engine::Scene& scene, const engine::Screen& screen, const Layer& l) {
    const FlowBox middle = FlowBox::column({l.box("Spinner"), l.box("Loading"), l.box("Tip")});
    // The fit in the argument does the placing; the report around it speaks up only if the column
    // has no room.
    reportMisfit(scene, screen, "loading screen",
                 PanelArrangement::fit(
                     screen, [&](PanelArrangement& a) { a.put(middle, {a.at().at(kCentre)}); }));
}

}  // namespace

// Each screen is fitted by itself against the full size, so panels of different layers are not
// kept apart: a modal card may cover the home screen. The finder is shared by all the Layers and
// lives until the last one is done.
void arrangeMenuScreens(engine::Scene& scene, const engine::Screen& screen) {
    const WidgetFinder find(scene);
    arrangeHomeScreen(scene, screen, Layer(find, "Menu"));
    arrangeStages(scene, screen, Layer(find, "Stages"));
    arrangeGarage(scene, screen, Layer(find, "Shop"), Layer(find, "Arrows"));
    arrangeCustomize(scene, screen, Layer(find, "Customize"));
    arrangeDaily(scene, screen, Layer(find, "Daily"));
    arrangeColumnCard(scene, screen, Layer(find, "FreeCoins"), "FreeCoinsCard",
                      {"Coins", "Amount", "WatchButton"});
    arrangeTrophies(scene, screen, Layer(find, "TrophiesView"));
    arrangeColumnCard(scene, screen, Layer(find, "WhatsNew"), "WhatsNewCard",
                      {"VersionPill", "News", "OkButton"});
    arrangeLoading(scene, screen, Layer(find, "LoadingScreen"));
}

// The callback holds the scene by reference, and its component belongs to an object of that same
// scene. Widgets are looked up only when it runs, so they have to exist by then, not when this is
// called.
void addMenuLayout(engine::Scene& scene) {
    auto& layout = scene.createObject("MenuLayout").addComponent<engine::ScreenLayout>();
    layout.arrange = [&scene](const engine::Screen& screen) { arrangeMenuScreens(scene, screen); };
}
