/*
 * Redraws the shop from the key store on every frame and turns button presses into changes to
 * those keys. The update first takes the car index from the selector, then fills the labels,
 * panels and locks for that car. Presses work out their offer afresh for the car on the stand, go
 * through one payment step, and write the result only once the coins are taken; the next frame
 * shows it. The showcase is a timed sequence that hides the shop view, so whatever interrupts it
 * must also give the camera back.
 */
#include "menus/CarMenu.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "instruments/DisplayCamera.h"
#include "instruments/PressSound.h"
#include "menus/GarageOffers.h"
#include "menus/GarageSelector.h"
#include "menus/MainMenu.h"
#include "state/Catalogue.h"
#include "state/CoinBalance.h"
#include "state/Keys.h"
#include "state/SpeedUnits.h"

using engine::Color;

namespace {

constexpr const char* kGrouped = "#,#";  // zero shows as an empty text
constexpr const char* kWhole = "0";
constexpr const char* kSelect = "SELECT";
constexpr float kKgToLb = 2.20462f;
constexpr float kFullTank = 100.0f;       // percent
constexpr float kTankScale = 10.0f;       // percent per unit of "FuelCar"
// With the default cost of 2 coins per frame, an empty tank takes 200 frames and 400 coins to
// fill.
constexpr float kFillPerFrame = 0.5f;     // percentage points
constexpr float kFuelGreenFrom = 80.0f;   // percent
constexpr float kFuelYellowFrom = 31.0f;  // percent; red below
constexpr Color kFuelGreen{0.1f, 0.85f, 0.25f, 1.0f};
constexpr Color kFuelYellow{1.0f, 0.85f, 0.1f, 1.0f};
constexpr Color kFuelRed{0.95f, 0.15f, 0.1f, 1.0f};
constexpr Color kOwnedRed{0.9f, 0.12f, 0.1f, 1.0f};
constexpr Color kPriceBlue{0.2f, 0.55f, 1.0f, 1.0f};

// This helper and the ones after it that take a pointer skip null, so a label, panel or sound left
// unset in the scene costs only its own output.
void setText(engine::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

void setColor(engine::Text* label, Color colour) {
    if (label) label->color = colour;
}

void show(engine::GameObject* object, bool on) {
    if (object) object->setActive(on);
}

void setFlag(engine::Animator* panel, bool on) {
    if (panel) panel->setBool(engine::Animator::kDefaultFlag, on);
}

void play(engine::AudioSource* sound) {
    if (sound) sound->play();
}

std::string gain(std::int32_t value, const char* pattern) {
    return "(+" + engine::formatNumber(value, pattern) + ")";
}

}  // namespace

void CarMenu::update() {
    // Must come first: the steps below read their keys by CurrentCar.
    CurrentCar = gs ? gs->Index : 0;
    SetInfo();
    SetEngineUpgradeStats();
    SetTopSpeedUpgrades();
    GasFill();
    ColorSetter();
    CurrentCoins = keys().getInt(keys::Coins);
    CarPriceSet();
}

// ---- The shop frame ----

void CarMenu::SetInfo() {
    SetMetrics();
    setText(CarInfo[0], keys().getString(keys::carHPd(CurrentCar)));
    setText(CarInfo[1], engine::formatNumber(keys().getFloat(keys::carTQ(CurrentCar)), kGrouped));
    setText(CarInfo[2], metricInfo[0]);
    setText(CarInfo[3], metricInfo[1]);
    setText(CarName, keys().getString(keys::carName(CurrentCar)));
    setFuel();
}

void CarMenu::SetMetrics() {
    TopSpeed = garage::roundedTopSpeed(keys(), CurrentCar);
    // The weight is stored as text in kilograms, the top speed as a number in km/h; 1500 kg shows
    // as about 3307 lb.
    auto kg = static_cast<float>(garage::wholeNumberIn(keys().getString(keys::carW(CurrentCar))));
    float kph = keys().getFloat(keys::carTop(CurrentCar));
    if (garage::imperialUnits(keys())) {
        metricInfo[0] = engine::formatNumber(kg * kKgToLb, kGrouped);
        metricInfo[1] = engine::formatNumber(
            kph / units::kKphPerMetrePerSecond * units::kMphPerMetrePerSecond, kGrouped);
    } else {
        metricInfo[0] = engine::formatNumber(kg, kGrouped);
        metricInfo[1] = engine::formatNumber(kph, kGrouped);
    }
}

void CarMenu::setFuel() {
    // A stored 8 is 80 percent and green, 5 is 50 percent and yellow, 3 is 30 percent and red.
    FuelLoad = keys().getFloat(keys::fuelCar(CurrentCar)) * kTankScale;
    Color colour = kFuelRed;
    if (FuelLoad >= kFuelGreenFrom)
        colour = kFuelGreen;
    else if (FuelLoad >= kFuelYellowFrom)
        colour = kFuelYellow;
    setColor(Fuel, colour);
    // A negative stored load shows as 0%; its colour is already red.
    FuelLoad = std::max(FuelLoad, 0.0f);
    setText(Fuel, engine::formatNumber(FuelLoad, kWhole) + "%");
}

void CarMenu::CarPriceSet() {
    std::int32_t price = keys().getInt(keys::carPrice(CurrentCar));
    // The price key doubles as the ownership mark: one special value means bought, any other is
    // the price still asked.
    bool owned = price == kOwnedCarPrice;
    show(carSel[0], owned);
    show(carSel[1], !owned);
    // For an owned car the test is true for 0 to 3 and false for 4 to 7; for one not owned it is
    // the reverse.
    for (size_t i = 0; i < SideMenus.size(); ++i) show(SideMenus[i], (i < 4) == owned);
    if (owned) {
        setColor(CarPrice, kOwnedRed);
        setText(CarPrice, kSelect);
        return;
    }
    setText(CarPrice, engine::formatNumber(price, kGrouped));
    setColor(CarPrice, kPriceBlue);
    CarCost = price;
}

std::int32_t CarMenu::carOnShow() const {
    // Arrows moves the selector at once, while CurrentCar follows only at the next update, so a
    // press in between must read the selector.
    return gs ? gs->Index : CurrentCar;
}

// True means the coins are already gone, so callers put this last in their conditions and then
// hand over the goods. A price equal to the balance is accepted; a negative one is refused, since
// subtracting it would add coins.
bool CarMenu::pay(std::int32_t price) {
    if (price < 0 || keys().getInt(keys::Coins) < price) {
        offerAdverts();
        return false;
    }
    coins::add(keys(), -std::int64_t{price});
    play(cash);
    return true;
}

void CarMenu::BuyCar() {
    std::int32_t n = carOnShow();
    std::int32_t price = keys().getInt(keys::carPrice(n));
    // Ownership is tested before paying, so a second press on a car just bought charges nothing.
    if (price == kOwnedCarPrice || !pay(price)) return;
    keys().setInt(keys::carPrice(n), kOwnedCarPrice);
    View();
}

void CarMenu::SelectCar() {
    std::int32_t n = carOnShow();
    // Only a car the player owns can be driven.
    if (keys().getInt(keys::carPrice(n)) != kOwnedCarPrice) return;
    keys().setInt(keys::Car, n);
    // Control passes through the main menu, which swaps its own panel and calls back into
    // CarStatsAnim to close the shop.
    leaveShop();
}

void CarMenu::Arrows(int pos) {
    CloseAnim();
    // A pending fill holds the level and cost worked out for the car being left. It is dropped
    // before the selector moves, or PurchaseFuel would write that level to the next car.
    ClearFill();
    if (gs) {
        if (pos != 0)
            gs->ToggleRight();
        else
            gs->ToggleLeft();
    }
    click();
}

void CarMenu::View() {
    CloseAnim();
    // Ends a showcase still running, so that showcase_ refers to the only one and two never
    // compete for the camera.
    stopShowcase();
    showcase_ = startSequence(showcase());
}

engine::Sequence CarMenu::showcase() {
    setShopView(false);
    if (ds) ds->DisplayAnim();
    co_await engine::WaitSeconds{kShowcaseSeconds};
    // Past the wait there is nothing left to cancel, so the id is cleared before the shop view
    // returns.
    showcase_ = 0;
    endDetailView();
    setShopView(true);
}

void CarMenu::stopShowcase() {
    if (!showcase_) return;
    // A stopped sequence never reaches the lines after its wait, so the detail view is ended here.
    // The shop view is left to the caller, which either opens, closes or hides it again.
    stopSequence(showcase_);
    showcase_ = 0;
    endDetailView();
}

// The showcase hands the camera to its detail view; the shop's own view has it back.
void CarMenu::endDetailView() {
    // DisplayAnim serves both to enter and to leave the detail view, hence the test that the view
    // is on.
    if (ds && ds->anim && ds->anim->getBool(engine::Animator::kDefaultFlag)) ds->DisplayAnim();
}

bool CarMenu::shopViewOpen() const {
    // The arrows are shown and hidden together with the shop view, so their own active state tells
    // whether it is open; the panel's flag stands in when no arrows are set.
    if (ArrowsSet) return ArrowsSet->activeSelf();
    return menu && menu->getBool(engine::Animator::kDefaultFlag);
}

void CarMenu::CarStatsAnim() {
    // During a showcase the player is in the shop with its view hidden: this call leaves it.
    bool open = !showcaseRunning() && !shopViewOpen();
    // The new state is worked out before this call because it clears showcase_. In the other order
    // the hidden arrows would read as a closed shop, and leaving would open it.
    stopShowcase();
    setShopView(open);
}

void CarMenu::setShopView(bool open) {
    show(ArrowsSet, open);
    if (ds) ds->Preview(open ? 1 : 0);
    setFlag(menu, open);
    CloseAnim();
}

void CarMenu::CloseAnim() {
    for (engine::Animator* panel : {color, engineUp, topUp, fuelAnim}) setFlag(panel, false);
}

// Closes the other panels and flips the given one, so a second press on the same button shuts it.
void CarMenu::openPanel(engine::Animator* panel) {
    for (engine::Animator* other : {color, engineUp, topUp, fuelAnim})
        if (other != panel) setFlag(other, false);
    if (panel)
        panel->setBool(engine::Animator::kDefaultFlag,
                       !panel->getBool(engine::Animator::kDefaultFlag));
    click();
}

void CarMenu::ColorSelect() {
    openPanel(color);
    // Brings the swatch strip back to its starting position on each press.
    if (Colors) Colors->anchoredPosition.y = 0.0f;
}

void CarMenu::EngineUpdate() {
    openPanel(engineUp);
}

void CarMenu::TopSpeedUpdate() {
    openPanel(topUp);
}

void CarMenu::FuelUpdate() {
    openPanel(fuelAnim);
}

void CarMenu::click() {
    if (press) press->Press();
}

// The main menu opens and closes the shop and the advert panel.
void CarMenu::leaveShop() {
    if (mm) mm->EnterExitGarage();
}

void CarMenu::offerAdverts() {
    if (mm) mm->AdsMenu();
}

// ---- The purchase panels ----

void CarMenu::SetEngineUpgradeStats() {
    garage::EngineOffer offer = garage::engineOffer(keys(), CurrentCar);
    bool maxed = offer.bought >= kUpgradeSteps;
    show(EngineUpgrades, !maxed);
    show(EngineUpgradesMax, maxed);
    // With all six steps bought there is no offer to show; the fields and labels keep their last
    // values behind the hidden panel.
    if (maxed) return;
    upHp = offer.hp;
    hpDiff = offer.hpGain;
    upTq = offer.torque;
    tqDiff = offer.torqueGain;
    engineCost = offer.price;
    setText(hp, std::to_string(upHp));
    setText(hpPlus, gain(hpDiff, kGrouped));
    setText(tq, std::to_string(upTq));
    setText(tqPlus, gain(tqDiff, kGrouped));
    setText(EngineCost, std::to_string(engineCost));
}

void CarMenu::UnlockEngine() {
    std::int32_t n = carOnShow();
    garage::EngineOffer offer = garage::engineOffer(keys(), n);
    // The step limit is checked before paying, so a finished car is never charged.
    if (offer.bought >= kUpgradeSteps || !pay(offer.price)) return;
    // The drive model's figures grow by 4 percent torque and 2 percent downforce, apart from the
    // displayed ones below, which take the rounded offer: 500 hp becomes 528.
    keys().setFloat(keys::carHP(n), keys().getFloat(keys::carHP(n)) * garage::kDriveTorqueGain);
    keys().setFloat(keys::carDownF(n), keys().getFloat(keys::carDownF(n)) * garage::kDownForceGain);
    keys().setString(keys::carHPd(n), std::to_string(offer.hp));
    keys().setFloat(keys::carTQ(n), static_cast<float>(offer.torque));
    keys().setInt(keys::carEngine(n), offer.bought + 1);
}

void CarMenu::SetTopSpeedUpgrades() {
    garage::TopSpeedOffer offer = garage::topSpeedOffer(keys(), CurrentCar);
    bool maxed = offer.bought >= kUpgradeSteps;
    show(TopUpgr, !maxed);
    show(TopMax, maxed);
    if (maxed) return;
    upTs = offer.speed;
    TsDiff = offer.gain;
    TScost = offer.price;
    setText(topSpeedUp, std::to_string(upTs));
    setText(topSdiff, "(+" + std::to_string(TsDiff) + ")");
    setText(topSCost, std::to_string(TScost));
}

void CarMenu::UnlockTopSpeed() {
    std::int32_t n = carOnShow();
    garage::TopSpeedOffer offer = garage::topSpeedOffer(keys(), n);
    if (offer.bought >= kUpgradeSteps || !pay(offer.price)) return;
    // Stores the rounded speed that was offered, converted back to km/h, so the next offer builds
    // on it: 200 km/h becomes 204, not 204.4.
    keys().setFloat(keys::carTop(n), garage::offeredKph(offer));
    keys().setInt(keys::carTopSpd(n), offer.bought + 1);
}

float CarMenu::tankPercent() const {
    return keys().getFloat(keys::fuelCar(CurrentCar)) * kTankScale;
}

// Runs the pump one frame at a time. With no fill pending the display follows the tank; while the
// button is held, level, amount and cost grow together. After release they stand still until the
// fuel is bought or the fill is cleared.
void CarMenu::GasFill() {
    float tank = tankPercent();
    bool full = tank >= kFullTank;
    show(FillScreen, !full);
    show(FullScreen, full);
    if (full) return;
    if (StartedFill == 0) {
        fillDisplay = tank;
    } else if (filling == 1 && fillDisplay < kFullTank) {
        // The pump stops at a full tank and charges for what went in.
        float added = std::min(kFillPerFrame, kFullTank - fillDisplay);
        fillDisplay += added;
        currFill += added;
        // A short last step costs its share: from 99.8 percent only 0.2 goes in, for 2 * 0.2 / 0.5
        // = 0.8 coins.
        fillCostCurr += fuelCost * added / kFillPerFrame;
    }
    setText(fill, engine::formatNumber(fillDisplay, kWhole) + "%");
    setText(fillDiff, "(+" + engine::formatNumber(currFill, kWhole) + "%)");
    setText(fillCost, std::to_string(engine::roundToInt(fillCostCurr)));
}

void CarMenu::FillButton(int fill) {
    if (fill == 1 && tankPercent() < kFullTank) {
        filling = 1;
        StartedFill = 1;
    } else {
        // StartedFill stays 1 on release, so the amount remains on offer and another hold adds to
        // it.
        filling = 0;
    }
}

void CarMenu::PurchaseFuel() {
    if (StartedFill == 0 || currFill <= 0.0f) return;
    std::int32_t n = carOnShow();
    // When the coins fall short the pending fill is kept, so the player can try again.
    if (!pay(engine::roundToInt(fillCostCurr))) return;
    // Stores the level reached, not the amount added, in the key's own unit: 80 percent is written
    // as 8.
    keys().setFloat(keys::fuelCar(n), fillDisplay / kTankScale);
    ClearFill();
}

void CarMenu::ClearFill() {
    filling = 0;
    fillCostCurr = 0.0f;
    // With this at 0, GasFill sets fillDisplay back to the real tank level on its next pass.
    StartedFill = 0;
    currFill = 0.0f;
}

bool CarMenu::paintLocked(std::int32_t car, int paint) const {
    // A negative paint turns into a huge index and fails the range test. Such a paint, one past
    // the list and one without an overlay all count as not locked, so callers check the range
    // themselves.
    auto i = static_cast<size_t>(paint);
    return i < ColorLock.size() && ColorLock[i] &&
           keys().getInt(keys::carColorUnlock(car, paint)) != 1;
}

void CarMenu::ColorSetter() {
    for (size_t i = 0; i < ColorLock.size(); ++i)
        show(ColorLock[i], paintLocked(CurrentCar, static_cast<int>(i)));
}

void CarMenu::BuyColor(int Color) {
    std::int32_t n = carOnShow();
    // The lock is tested before paying, so a free or already bought swatch costs nothing. Buying
    // only unlocks it; ChangePaintColor applies it.
    if (Color < 0 || Color >= kPaints || !paintLocked(n, Color) || !pay(kPaintPrice)) return;
    keys().setInt(keys::carColorUnlock(n, Color), 1);
}

void CarMenu::ChangePaintColor(int Color) {
    std::int32_t n = carOnShow();
    // A swatch not bought yet does not paint, whatever lies over its button.
    if (Color < 0 || Color >= kPaints || paintLocked(n, Color)) return;
    keys().setInt(keys::carColor(n), Color);
    play(spray);
}
