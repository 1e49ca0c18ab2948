/*
 * Builds the garage screen's widgets in code and wires them both ways to a CarMenu. The builders
 * store pointers to texts, panels and animators in the menu's fields, and the buttons call the
 * menu's methods, so the menu has to outlive the widgets. Texts that depend on the car are made
 * empty here, to be filled later. The purchase panels share a frame, and three of them hold an
 * offer and a note in the same spot, with a pointer to each in the menu. buildShopPanels runs the
 * builders and returns the few objects its caller needs.
 */
#include "scenes/prefabs/ShopPanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "instruments/Coins.h"
#include "menus/CarMenu.h"
#include "menus/UnitLabel.h"
#include "menus/UpgradeLadder.h"
#include "scenes/content/GameSounds.h"
#include "scenes/prefabs/MenuStyle.h"
#include "vehicle/CarColor.h"

using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::TextAnchor;
using engine::Vec2;
using menustyle::Builder;
using uibuild::kBottomCentre;
using uibuild::kBottomLeft;
using uibuild::kCentre;
using uibuild::kTopLeft;
using uibuild::kTopRight;
using uibuild::Place;

namespace {

namespace ms = menustyle;

constexpr float kMargin = 28.0f;
constexpr Color kLight{0.96f, 0.96f, 0.98f, 0.96f};
constexpr Color kGreyKey{0.12f, 0.13f, 0.17f, 0.7f};
constexpr Color kGain{0.35f, 0.9f, 0.45f, 1.0f};
constexpr Color kRungOpen{1.0f, 1.0f, 1.0f, 0.18f};
constexpr Color kLockShade{0.02f, 0.02f, 0.04f, 0.72f};
// The right edge: the panel buttons, and the purchase panels beside them.
constexpr Vec2 kSideButton{210.0f, 66.0f};
constexpr float kSidePitch = 78.0f;
constexpr Vec2 kRightMiddle{1.0f, 0.5f};
constexpr Vec2 kPanelSize{380.0f, 350.0f};
// From the right edge: 28 of margin, 210 of button and a gap of 16 put the panel's right side 254
// in, clear of the buttons.
constexpr Vec2 kPanelAt{-(kMargin + kSideButton.x + 16.0f), 0.0f};
// Below the title row, which ends at 62. Offers and their notes both start here, as one stands in
// for the other, and so do the swatches.
constexpr float kOfferTop = 76.0f;
// Which swatches are free, and their grid.
constexpr bool kFreePaint[CarMenu::kPaints] = {true,  false, true,  false, false, false,
                                               false, false, false, false, false};
// Four columns of 74 with three gaps of 12 make 332, just the panel's width less 24 on either
// side; eleven swatches take three rows.
constexpr int kSwatchColumns = 4;
constexpr Vec2 kSwatch{74.0f, 56.0f};
constexpr float kSwatchGap = 12.0f;

Text& label(const Builder& ui, const std::string& name, const std::string& text, const Place& place,
            float size, TextAnchor align = TextAnchor::MiddleLeft, Color colour = Color::white()) {
    Text& t = ui.label(name, text, place, size, align);
    t.wrap = false;
    t.color = colour;
    return t;
}

engine::Button& button(const Builder& ui, const std::string& name, const std::string& caption,
                       const Place& place, std::function<void()> onClick,
                       Color colour = ms::kGlassLight, const char* icon = nullptr) {
    engine::Button& b = ui.button(name, caption, place, colour, icon);
    // An empty handler leaves the click unbound, as for the pump, which listens to press and
    // release instead.
    if (onClick) ms::onClick(b, std::move(onClick));
    return b;
}

void unit(const Builder& ui, const Place& place, const char* metric, const char* imperial) {
    Text& text = label(ui, "Unit", "", place, ms::kSmallSize, TextAnchor::MiddleLeft, ms::kMuted);
    auto& units = text.gameObject().addComponent<UnitLabel>();
    units.label = &text;
    units.metric = metric;
    units.imperial = imperial;
}

// The car's name and figures, top left under the back button.
void buildFigures(const Builder& ui, CarMenu& menu) {
    GameObject& p =
        ui.panel("CarInfo", {kTopLeft, {kMargin, 112.0f}, {350.0f, 300.0f}}).gameObject();
    Builder in = ui.under(p);
    menu.CarName = &label(in, "CarName", "", {kTopLeft, {24, 16}, {310, 48}}, ms::kHeadingSize + 4);
    in.widget("Accent", {kTopLeft, {24, 66}, {64, 4}}).addComponent<engine::Image>().color =
        ms::kAccent;
    struct Row {
        const char* caption;
        const char* metric;
        const char* imperial;
    };
    // The order is that of CarMenu's CarInfo: power at 0, torque at 1, weight at 2, top speed at
    // 3. Fuel has to stay last, because the loop gives index 4 to another field and no unit.
    const Row rows[] = {{"POWER", "hp", "hp"},
                        {"TORQUE", "Nm", "Nm"},
                        {"WEIGHT", "kg", "lb"},
                        {"TOP SPEED", "km/h", "mph"},
                        {"FUEL", "", ""}};
    for (int i = 0; i < 5; ++i) {
        float y = 86.0f + i * 40.0f;
        std::string name = rows[i].caption;
        label(in, name + "Caption", name, {kTopLeft, {24, y}, {140, 34}}, ms::kSmallSize,
              TextAnchor::MiddleLeft, ms::kMuted);
        Text& value = label(in, name + "Value", "", {kTopLeft, {150, y}, {120, 34}},
                            ms::kHeadingSize - 2, TextAnchor::MiddleRight);
        if (i < 4) {
            menu.CarInfo[static_cast<size_t>(i)] = &value;
            unit(in, {kTopLeft, {278, y + 4}, {64, 30}}, rows[i].metric, rows[i].imperial);
        } else {
            menu.Fuel = &value;
        }
    }
}

// The price on a light key at the bottom, between the arrows: "SELECT" on an owned car.
void buildPrice(const Builder& ui, CarMenu& menu) {
    // Both keys and the price text use this one place, so that a single label serves whichever key
    // is shown.
    const Place place{kBottomCentre, {0, -kMargin}, {320, 80}};
    engine::Button& select = button(
        ui, "SelectButton", "", place, [&menu] { menu.SelectCar(); }, kLight);
    engine::Button& buy = button(
        ui, "BuyButton", "", place, [&menu] { menu.BuyCar(); }, kLight);
    ui.under(buy.gameObject()).icon("Coin", "IconCoin", {kTopLeft, {22, 20}, {40, 40}}, ms::kGold);
    // The position counts: select is 0 and buy is 1.
    menu.carSel = {&select.gameObject(), &buy.gameObject()};
    menu.CarPrice = &label(ui, "CarPrice", "", place, ms::kTitleSize - 4, TextAnchor::MiddleCenter);
}

// The four panel buttons down the right edge, and greyed twins for a car not owned.
void buildPanelButtons(const Builder& ui, CarMenu& menu) {
    struct Key {
        const char* name;
        const char* caption;
        const char* icon;
        // The menu method that the key runs; a pointer to member lets one loop wire the four
        // buttons.
        void (CarMenu::*open)();
    };
    const Key keys[] = {{"PaintButton", "PAINT", "IconSpray", &CarMenu::ColorSelect},
                        {"EngineButton", "ENGINE", "IconEngine", &CarMenu::EngineUpdate},
                        {"TopSpeedButton", "TOP SPEED", "IconGauge", &CarMenu::TopSpeedUpdate},
                        {"FuelButton", "FUEL", "IconPump", &CarMenu::FuelUpdate}};
    for (int i = 0; i < 4; ++i) {
        // Subtracting 1.5 centres four buttons on the edge's middle: their offsets are -117, -39,
        // 39 and 117.
        const Place place{kRightMiddle, {-kMargin, (i - 1.5f) * kSidePitch}, kSideButton};
        // Copied out for the lambda to keep by value, since the keys array is gone by the time of
        // a click.
        auto open = keys[i].open;
        engine::Button& b = button(
            ui, keys[i].name, keys[i].caption, place, [&menu, open] { (menu.*open)(); },
            ms::kGlassLight, keys[i].icon);
        engine::Button& grey = ui.button(std::string(keys[i].name) + "Locked", keys[i].caption,
                                         place, kGreyKey, "IconLock");
        grey.setInteractable(false);
        // Live buttons take slots 0 to 3 and their locked twins 4 to 7, so the twin of slot i is i
        // + 4.
        menu.SideMenus[static_cast<size_t>(i)] = &b.gameObject();
        menu.SideMenus[static_cast<size_t>(i + 4)] = &grey.gameObject();
    }
}

// The frame shared by the purchase panels. anim refers to the caller's own field in CarMenu, which
// is how the menu gets the animator that fades this panel.
GameObject& purchasePanel(const Builder& ui, const std::string& name, const std::string& title,
                          const char* icon, engine::Animator*& anim) {
    GameObject& p = ui.panel(name, {kRightMiddle, kPanelAt, kPanelSize}).gameObject();
    anim = &ms::fadingPanel(p);
    Builder in = ui.under(p);
    in.icon("TitleIcon", icon, {kTopLeft, {22, 18}, {40, 40}}, ms::kAccent);
    label(in, "Title", title, {kTopLeft, {72, 14}, {290, 48}}, ms::kHeadingSize);
    return p;
}

// Everything of an offer goes under this one object, so it can be switched off as a whole. It
// fills the panel from the title down, 350 - 76 = 274 high.
GameObject& offerArea(const Builder& ui, GameObject& p, const std::string& name) {
    return ui.under(p).widget(name,
                              {kTopLeft, {0, kOfferTop}, {kPanelSize.x, kPanelSize.y - kOfferTop}});
}

// A figure row of an offer: caption, the new figure and its gain in green.
void offerRow(const Builder& in, float y, const std::string& caption, engine::Text*& value,
              engine::Text*& gain) {
    label(in, caption + "Caption", caption, {kTopLeft, {24, y}, {130, 40}}, ms::kSmallSize,
          TextAnchor::MiddleLeft, ms::kMuted);
    // value and gain are references to pointers in the menu, set here; the figures themselves are
    // written later through them.
    value = &label(in, caption + "Value", "", {kTopLeft, {140, y}, {110, 40}}, ms::kTitleSize - 8,
                   TextAnchor::MiddleRight);
    gain = &label(in, caption + "Gain", "", {kTopLeft, {258, y}, {110, 40}}, ms::kBodySize,
                  TextAnchor::MiddleLeft, kGain);
}

engine::Text& costRow(const Builder& in, float y) {
    in.icon("CostCoin", "IconCoin", {kTopLeft, {24, y + 4}, {32, 32}}, ms::kGold);
    return label(in, "Cost", "", {kTopLeft, {64, y}, {200, 40}}, ms::kHeadingSize,
                 TextAnchor::MiddleLeft, ms::kGold);
}

// Stands where the offer does, at kOfferTop, so the two must not be shown together; the caller
// stores a pointer to each in the menu.
GameObject& maxedNote(const Builder& ui, GameObject& p, const std::string& name,
                      const std::string& text) {
    Builder in = ui.under(p);
    GameObject& note = in.widget(name, {kTopLeft, {0, kOfferTop}, {kPanelSize.x, 200}});
    Builder onNote = ui.under(note);
    onNote.icon("Check", "IconCheck", {uibuild::kTopCentre, {0, 30}, {64, 64}}, kGain);
    label(onNote, "Text", text, {uibuild::kTopCentre, {0, 110}, {kPanelSize.x - 40, 48}},
          ms::kHeadingSize, TextAnchor::MiddleCenter, ms::kGold);
    return note;
}

// Six rungs under an offer, one lit for each upgrade bought.
void ladder(const Builder& in, CarMenu& menu, keys::Stem counter) {
    GameObject& row = in.widget("Ladder", {kTopLeft, {24, 100}, {330, 14}});
    auto& rungs = row.addComponent<UpgradeLadder>(counter);
    // Taken over as it is now, so menu.gs has to be set before the panels are built.
    rungs.gs = menu.gs;
    rungs.bought = ms::kAccent;
    rungs.open = kRungOpen;
    Builder onRow = in.under(row);
    // Rungs are 48 wide every 56, so six end at 328, within the row's 330. They are pushed from
    // left to right, the order in which the ladder holds them.
    for (int i = 0; i < CarMenu::kUpgradeSteps; ++i) {
        engine::Image& rung = onRow.plate(
            onRow.widget("Rung" + std::to_string(i), {kTopLeft, {i * 56.0f, 0}, {48, 14}}), "Pill",
            kRungOpen);
        rung.raycastTarget = false;
        rungs.rungs.push_back(&rung);
    }
}

void buildEnginePanel(const Builder& ui, CarMenu& menu) {
    GameObject& p = purchasePanel(ui, "EnginePanel", "ENGINE", "IconEngine", menu.engineUp);
    GameObject& offer = offerArea(ui, p, "EngineUpgrades");
    Builder in = ui.under(offer);
    // Both figures come from one upgrade, so they share the ladder, the cost and the button below.
    offerRow(in, 0, "POWER", menu.hp, menu.hpPlus);
    offerRow(in, 46, "TORQUE", menu.tq, menu.tqPlus);
    ladder(in, menu, keys::stems::CarEngine);
    menu.EngineCost = &costRow(in, 128);
    button(
        in, "UpgradeEngine", "UPGRADE", {kBottomCentre, {0, -22}, {330, 64}},
        [&menu] { menu.UnlockEngine(); }, ms::kAccent);
    menu.EngineUpgrades = &offer;
    menu.EngineUpgradesMax = &maxedNote(ui, p, "EngineUpgradesMax", "FULLY UPGRADED");
}

void buildTopSpeedPanel(const Builder& ui, CarMenu& menu) {
    GameObject& p = purchasePanel(ui, "TopSpeedPanel", "TOP SPEED", "IconGauge", menu.topUp);
    GameObject& offer = offerArea(ui, p, "TopUpgr");
    Builder in = ui.under(offer);
    offerRow(in, 0, "TOP SPEED", menu.topSpeedUp, menu.topSdiff);
    // With a single figure the unit fits under it, where the engine panel has its second row.
    unit(in, {kTopLeft, {140, 40}, {110, 24}}, "km/h", "mph");
    ladder(in, menu, keys::stems::CarTopSpd);
    menu.topSCost = &costRow(in, 128);
    button(
        in, "UpgradeTopSpeed", "UPGRADE", {kBottomCentre, {0, -22}, {330, 64}},
        [&menu] { menu.UnlockTopSpeed(); }, ms::kAccent);
    menu.TopUpgr = &offer;
    menu.TopMax = &maxedNote(ui, p, "TopMax", "FULLY UPGRADED");
}

void buildFuelPanel(const Builder& ui, CarMenu& menu) {
    GameObject& p = purchasePanel(ui, "FuelPanel", "FUEL", "IconPump", menu.fuelAnim);
    GameObject& offer = offerArea(ui, p, "FillScreen");
    Builder in = ui.under(offer);
    offerRow(in, 0, "TANK", menu.fill, menu.fillDiff);
    menu.fillCost = &costRow(in, 50);
    // No click handler: filling lasts as long as the button is held, with 1 sent on press and 0 on
    // release.
    engine::Button& pump = button(in, "Pump", "HOLD TO FILL", {kTopLeft, {24, 104}, {330, 64}},
                                  nullptr, ms::kGlassLight, "IconPump");
    pump.onPress.push_back([&menu] { menu.FillButton(1); });
    pump.onRelease.push_back([&menu] { menu.FillButton(0); });
    button(
        in, "PayFuel", "PAY", {kBottomLeft, {24, -22}, {200, 64}}, [&menu] { menu.PurchaseFuel(); },
        ms::kAccent);
    button(in, "ClearFill", "CLEAR", {uibuild::kBottomRight, {-24, -22}, {118, 64}},
           [&menu] { menu.ClearFill(); });
    menu.FillScreen = &offer;
    menu.FullScreen = &maxedNote(ui, p, "FullScreen", "TANK FULL");
}

// Eleven swatches; a locked one carries a shade with a lock and its price, which buys it.
void buildPaintPanel(const Builder& ui, CarMenu& menu) {
    GameObject& p = purchasePanel(ui, "PaintPanel", "PAINT", "IconSpray", menu.color);
    Builder in = ui.under(p);
    // The strip scrolls inside its window: opening the panel brings its top back.
    GameObject& window =
        in.widget("Swatches", {kTopLeft, {24, kOfferTop}, {kPanelSize.x - 48, 250}});
    GameObject& strip =
        ui.under(window).widget("Colors", {kTopLeft, {0, 0}, {kPanelSize.x - 48, 250}});
    menu.Colors = strip.getComponent<engine::RectTransform>();
    Builder onStrip = ui.under(strip);
    // Sized for every paint first, so the lock of paint i sits at index i. Free paints, 0 and 2,
    // keep a null there, which users of ColorLock must check for.
    menu.ColorLock.assign(CarMenu::kPaints, nullptr);
    for (int i = 0; i < CarMenu::kPaints; ++i) {
        // Column is the remainder and row the quotient: swatch 6 goes to column 2, row 1, at x 172
        // and y 68.
        Place at{kTopLeft,
                 {(i % kSwatchColumns) * (kSwatch.x + kSwatchGap),
                  (i / kSwatchColumns) * (kSwatch.y + kSwatchGap)},
                 kSwatch};
        // i is captured by value, as the loop's counter is gone when the click comes.
        engine::Button& swatch = button(
            onStrip, "Swatch" + std::to_string(i), "", at, [&menu, i] { menu.ChangePaintColor(i); },
            CarColor::palette()[i]);
        if (kFreePaint[i]) continue;
        Builder onSwatch = ui.under(swatch.gameObject());
        // Covers the full swatch as its child, so a locked paint is bought through this button,
        // while the swatch beneath applies it.
        engine::Button& lock = button(
            onSwatch, "Lock", "", {kTopLeft, {}, kSwatch}, [&menu, i] { menu.BuyColor(i); },
            kLockShade);
        Builder onLock = ui.under(lock.gameObject());
        onLock.icon("LockIcon", "IconLock", {uibuild::kTopCentre, {0, 4}, {26, 26}});
        label(onLock, "Price", std::to_string(CarMenu::kPaintPrice),
              {uibuild::kTopCentre, {0, 30}, {kSwatch.x, 22}}, ms::kSmallSize,
              TextAnchor::MiddleCenter, ms::kGold);
        menu.ColorLock[static_cast<size_t>(i)] = &lock.gameObject();
    }
}

void buildArrows(const Builder& ui, CarMenu& menu, ShopWidgets& out) {
    // On the canvas beside the shop layer, not inside it, so the arrows do not fade with the shop.
    // They start switched off, and both the menu and the caller get a pointer to switch them on.
    GameObject& arrows = ui.layer("Arrows");
    Builder in = ui.under(arrows);
    // The arrows' centres stand 220 off the middle and the price key reaches 160, which leaves 20
    // between them.
    const Vec2 size{80, 80};
    ms::onClick(
        in.roundButton("ArrowLeft", "IconArrowLeft", {kBottomCentre, {-220, -kMargin}, size}),
        [&menu] { menu.Arrows(0); });
    ms::onClick(
        in.roundButton("ArrowRight", "IconArrowRight", {kBottomCentre, {220, -kMargin}, size}),
        [&menu] { menu.Arrows(1); });
    arrows.setActive(false);
    menu.ArrowsSet = &arrows;
    out.arrows = &arrows;
}

void buildCoins(const Builder& ui) {
    GameObject& pill = ui.widget("CoinsPill", {kTopRight, {-kMargin, 24}, {240, 64}});
    ui.plate(pill, "Pill", ms::kGlass).raycastTarget = false;
    Builder in = ui.under(pill);
    in.icon("Coin", "IconCoin", {kTopLeft, {14, 12}, {40, 40}}, ms::kGold);
    Text& coins = label(in, "Coins", "", {kTopLeft, {62, 0}, {160, 64}}, ms::kHeadingSize,
                        TextAnchor::MiddleCenter);
    pill.addComponent<Coins>().coin = {&coins};
}

void buildSounds(engine::Scene& scene, GameObject& shop, CarMenu& menu) {
    menu.cash = &addSound(scene.createObject("Cash", &shop), Sound::CashRegister);
    menu.spray = &addSound(scene.createObject("Spray", &shop), Sound::Spray);
}

}  // namespace

ShopWidgets buildShopPanels(engine::Scene& scene, GameObject& canvas, CarMenu& menu) {
    ShopWidgets out;
    Builder top(scene, canvas);
    GameObject& shop = top.layer("Shop");
    // The shop layer itself fades too: its animator goes to menu.menu, apart from those of the
    // purchase panels.
    menu.menu = &ms::fadingPanel(shop);
    Builder ui = top.under(shop);
    // Gets no click handler here; it is handed to the caller in out.back for that.
    out.back = &ui.roundButton("BackButton", "IconBack", {kTopLeft, {kMargin, 24}, {64, 64}});
    label(ui, "ShopTitle", "GARAGE", {kTopLeft, {kMargin + 80, 24}, {300, 64}}, ms::kTitleSize);
    buildFigures(ui, menu);
    buildCoins(ui);
    buildPrice(ui, menu);
    buildPanelButtons(ui, menu);
    buildEnginePanel(ui, menu);
    buildTopSpeedPanel(ui, menu);
    buildFuelPanel(ui, menu);
    buildPaintPanel(ui, menu);
    button(
        ui, "ViewButton", "SHOWCASE", {kBottomLeft, {kMargin, -kMargin}, {220, 66}},
        [&menu] { menu.View(); }, ms::kGlassLight, "IconEye");
    buildSounds(scene, shop, menu);
    buildArrows(top, menu, out);
    out.view = &shop;
    return out;
}
