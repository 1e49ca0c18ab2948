#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class DisplayCamera;
class GarageSelector;
class MainMenu;
class PressSound;

// The garage shop: browses the six cars on the display stand, shows the figures of the car
// on show, buys it or selects it to drive, and sells its engine and top-speed upgrades, fuel
// and paint. When the coins do not reach a price the main menu's advert panel opens instead.
class CarMenu : public engine::Component {
  public:
    static constexpr int kPaints = 11;
    static constexpr std::int32_t kUpgradeSteps = 6;
    static constexpr std::int32_t kPaintPrice = 500;
    static constexpr float kShowcaseSeconds = 10.0f;

    // ---- The shop frame. Set in the scene unless said otherwise ----
    GarageSelector* gs = nullptr;
    DisplayCamera* ds = nullptr;
    MainMenu* mm = nullptr;
    engine::Animator* color = nullptr;  // paint panel
    PressSound* press = nullptr;
    engine::Animator* menu = nullptr;  // the shop panel
    engine::GameObject* ArrowsSet = nullptr;
    std::int32_t CurrentCoins = 0;           // code
    std::array<engine::Text*, 4> CarInfo{};  // horsepower, torque, weight, top speed
    std::array<std::string, 2> metricInfo;   // code: weight and top speed in the units
    std::int32_t CurrentCar = 0;             // code
    engine::Text* CarName = nullptr;
    engine::Text* Fuel = nullptr;
    float FuelLoad = 0.0f;  // code: percent
    engine::Animator* engineUp = nullptr;
    engine::Animator* topUp = nullptr;
    engine::Animator* fuelAnim = nullptr;
    engine::RectTransform* Colors = nullptr;  // the swatch strip
    engine::Text* CarPrice = nullptr;
    std::array<engine::GameObject*, 2> carSel{};     // owned, not owned
    std::array<engine::GameObject*, 8> SideMenus{};  // 0 to 3 owned, 4 to 7 not owned
    std::int32_t CarCost = 0;                        // code
    engine::AudioSource* cash = nullptr;

    // ---- The purchase panels ----
    // Lock overlay of each swatch in swatch order; null for a free swatch.
    std::vector<engine::GameObject*> ColorLock;
    engine::AudioSource* spray = nullptr;
    engine::Text* hp = nullptr;
    engine::Text* hpPlus = nullptr;
    engine::Text* tq = nullptr;
    engine::Text* tqPlus = nullptr;
    engine::Text* EngineCost = nullptr;
    engine::GameObject* EngineUpgrades = nullptr;
    engine::GameObject* EngineUpgradesMax = nullptr;
    std::int32_t upHp = 0;        // code
    std::int32_t upTq = 0;        // code
    std::int32_t hpDiff = 0;      // code
    std::int32_t tqDiff = 0;      // code
    std::int32_t engineCost = 0;  // code
    engine::Text* topSpeedUp = nullptr;
    engine::Text* topSdiff = nullptr;
    engine::Text* topSCost = nullptr;
    engine::GameObject* TopUpgr = nullptr;
    engine::GameObject* TopMax = nullptr;
    std::int32_t upTs = 0;    // code: in the unit shown
    std::int32_t TsDiff = 0;  // code
    float TopSpeed = 0.0f;    // code: km/h, whole
    std::int32_t TScost = 0;  // code
    engine::Text* fill = nullptr;
    engine::Text* fillDiff = nullptr;
    engine::Text* fillCost = nullptr;
    engine::GameObject* FillScreen = nullptr;
    engine::GameObject* FullScreen = nullptr;
    float currFill = 0.0f;         // code: percentage points added
    float fillDisplay = 0.0f;      // code: percent, with what is being added
    std::int32_t filling = 0;      // code: 1 while the pump is held
    float fillCostCurr = 0.0f;     // code: coins owed
    std::int32_t StartedFill = 0;  // code: 1 once a fill is pending
    float fuelCost = 2.0f;         // coins per frame of filling

    void update() override;

    // ---- The shop frame ----
    void SetInfo();
    void SetMetrics();
    void setFuel();
    void CarPriceSet();
    void BuyCar();
    void SelectCar();
    // 1 the next car, 0 the previous one.
    void Arrows(int pos);
    // The ten-second showcase of the car on the stand.
    void View();
    // Opens or closes the shop view.
    void CarStatsAnim();
    // Closes the four purchase panels.
    void CloseAnim();
    void ColorSelect();
    void EngineUpdate();
    void TopSpeedUpdate();
    void FuelUpdate();

    // ---- The purchase panels ----
    void SetEngineUpgradeStats();
    void UnlockEngine();
    void SetTopSpeedUpgrades();
    void UnlockTopSpeed();
    void GasFill();
    // 1 while the pump button is held, 0 when it is let go.
    void FillButton(int fill);
    void PurchaseFuel();
    void ClearFill();
    void ColorSetter();
    void BuyColor(int Color);
    void ChangePaintColor(int Color);

    bool showcaseRunning() const { return showcase_ != 0; }

  private:
    // The car on the stand at this moment: a press takes the offer of its own moment.
    std::int32_t carOnShow() const;
    // Takes the price from the coins there are now, or opens the advert panel.
    bool pay(std::int32_t price);
    engine::Sequence showcase();
    void stopShowcase();
    void endDetailView();
    bool shopViewOpen() const;
    void setShopView(bool open);
    void openPanel(engine::Animator* panel);
    void click();
    void leaveShop();
    void offerAdverts();
    float tankPercent() const;
    bool paintLocked(std::int32_t car, int paint) const;

    engine::SequenceId showcase_ = 0;
};
