#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "services/RewardedAdvert.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace engine

class CarMenu;
class Customize;
class PressSound;

// The main menu of the garage scene: turns XP into levels and coins, shows the level bar and
// the player's name, keeps the music switch and the daily streak, and opens and closes the
// menu panels (garage shop, customisation, stage selection, adverts, daily reward).
class MainMenu : public engine::Component {
  public:
    static constexpr int kTargetFrameRate = 80;
    static constexpr float kXpPerLevel = 100.0f;
    static constexpr std::int64_t kCoinsPerLevel = 10000;

    // ---- Set in the scene ----
    Customize* cs = nullptr;
    CarMenu* cm = nullptr;
    PressSound* press = nullptr;
    engine::Text* Title = nullptr;
    engine::Image* musicIcon = nullptr;
    engine::Animator* menuAnim = nullptr;
    engine::AudioSource* music = nullptr;
    engine::Image* lvlFill = nullptr;
    engine::Text* lvl = nullptr;
    engine::Animator* stages = nullptr;
    engine::Animator* ads = nullptr;
    engine::GameObject* tutBubble = nullptr;
    engine::GameObject* dailyBtn = nullptr;
    std::vector<engine::Text*> rew;           // one label per streak day
    std::vector<engine::GameObject*> rewBtn;  // one claim button per streak day
    engine::Animator* dr = nullptr;
    // The studio's pages (settings); the button of a page without an address is hidden.
    std::string facebookPage;
    std::string instagramPage;
    engine::GameObject* facebookButton = nullptr;
    engine::GameObject* instagramButton = nullptr;

    // ---- Kept by the menu ----
    std::int32_t rewCoins = 0;  // coins of the claim button pressed last

    void start() override;
    void update() override;

    void MusicButton();
    void SetMusic();
    // Closes the shop's purchase panels and toggles the main menu panel.
    void EnterExitMenu();
    // Opens or closes the garage shop in place of the main menu.
    void EnterExitGarage();
    void EnterExitCustomize();
    void EnterExitPlay();
    // Opens or closes the free-coins advert panel (also when a purchase is not affordable).
    void AdsMenu();
    // A non-zero media opens the Facebook page, 0 the Instagram profile.
    void Socia(int media);
    void closeTutBubble();
    void openDaily();
    // Bound to the claim button of each streak day, with that day's coins.
    void ShowStreakAd(int btn);
    void HandleShowResult(ShowResult result);
    void CheckDaily();
    void PlayerName();
    void setLevelFill();
    void LevelUp();

  private:
    void click();
    bool claimIsDue();
    static std::string dayLabel(const engine::Text& label, std::int32_t day, std::int32_t streak);
    void hideUnsetSocialButtons();

    RewardedAdvert advert_;
    bool toldNoBrowser_ = false;
};
