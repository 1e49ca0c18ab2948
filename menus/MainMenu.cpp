/*
 * Runs the garage's main screen: it switches between the menu, shop, customisation and stage
 * panels, hands out the daily reward and turns experience into levels and coins. Panels are
 * flipped rather than set, so one method both enters and leaves, and the shop and customisation
 * panels call back here to close themselves. The daily state is rebuilt from the stored streak and
 * claim date at the start and after an advert, while the title and level are refreshed every
 * frame.
 */
#include "menus/MainMenu.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioOutput.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "instruments/PressSound.h"
#include "menus/CarMenu.h"
#include "menus/Customize.h"
#include "services/WebPages.h"
#include "state/CoinBalance.h"
#include "state/Keys.h"
#include "state/Progress.h"

namespace {

constexpr engine::Color kMutedIcon = engine::Color::red();
constexpr engine::Color kMusicIcon = engine::Color::black();
constexpr std::string_view kUnknownDay = "?";
constexpr std::chrono::hours kClaimEvery{24};
constexpr std::chrono::hours kStreakBreaksAfter{48};

void toggle(engine::Animator* animator) {
    if (!animator) return;
    animator->setBool(engine::Animator::kDefaultFlag,
                      !animator->getBool(engine::Animator::kDefaultFlag));
}

void show(engine::GameObject* object, bool visible) {
    if (object) object->setActive(visible);
}

}  // namespace

void MainMenu::start() {
    world().time().targetFrameRate = kTargetFrameRate;
    engine::AudioOutput::of(world()).setListenerVolume(1.0f);
    world().time().timeScale = 1.0f;
    MusicButton();
    EnterExitMenu();
    if (keys().getInt(keys::Tutbubble) == 0) show(tutBubble, true);
    CheckDaily();
    hideUnsetSocialButtons();
}

void MainMenu::update() {
    PlayerName();
    setLevelFill();
}

void MainMenu::MusicButton() {
    // The key holds the muted state: 0 means music plays, anything else means it is off.
    if (musicIcon) musicIcon->color = keys().getInt(keys::Music) != 0 ? kMutedIcon : kMusicIcon;
}

void MainMenu::SetMusic() {
    if (keys().getInt(keys::Music) != 0) {
        keys().setInt(keys::Music, 0);
        if (music) music->unPause();
    } else {
        keys().setInt(keys::Music, 1);
        if (music) music->pause();
    }
    MusicButton();
    click();
}

void MainMenu::EnterExitMenu() {
    if (cm) cm->CloseAnim();
    toggle(menuAnim);
}

void MainMenu::EnterExitGarage() {
    EnterExitMenu();
    // The shop flips in step with the menu, so entering and leaving both come through here.
    if (cm) cm->CarStatsAnim();
    click();
}

void MainMenu::EnterExitCustomize() {
    if (cs) {
        cs->CustomAnim();
        // Runs on closing as well, so text typed but not saved is replaced by the stored values.
        cs->startData();
    }
    toggle(menuAnim);
    click();
}

void MainMenu::EnterExitPlay() {
    EnterExitMenu();
    toggle(stages);
    click();
}

void MainMenu::AdsMenu() {
    toggle(ads);
}

void MainMenu::Socia(int media) {
    const std::string& page = media != 0 ? facebookPage : instagramPage;
    if (page.empty()) return;
    auto* browser = world().findService<WebPages>();
    if (browser && browser->open(page)) return;
    // The flag is set by the first failure, so repeated presses do not fill the log.
    if (!std::exchange(toldNoBrowser_, true)) log().error("No web browser could open " + page);
}

void MainMenu::hideUnsetSocialButtons() {
    if (facebookPage.empty()) show(facebookButton, false);
    if (instagramPage.empty()) show(instagramButton, false);
}

void MainMenu::closeTutBubble() {
    click();
    keys().setInt(keys::Tutbubble, 1);
    show(tutBubble, false);
}

void MainMenu::openDaily() {
    toggle(dr);
}

void MainMenu::ShowStreakAd(int btn) {
    // Set before the request because the callback pays out this amount.
    rewCoins = btn;
    openDaily();
    advert_.request(world(), [this](ShowResult result) { HandleShowResult(result); });
}

void MainMenu::HandleShowResult(ShowResult result) {
    if (settleAdvert(log(), result)) {
        coins::add(keys(), rewCoins);
        // Streak and date are both written before CheckDaily, which decides from them what is due
        // and which day comes next.
        keys().setInt(keys::Streak, saturatingAdd(keys().getInt(keys::Streak), 1));
        keys().setString(keys::streakDate, engine::formatUtc(engine::wallClock(world()).now()));
        CheckDaily();
    }
    CheckDaily();
}

// Due with no claim yet, with a date that cannot be read, a day after the last claim, or when
// the clock now reads earlier than the claim (set back). Two days without a claim break the
// streak.
bool MainMenu::claimIsDue() {
    auto claimed = engine::parseUtc(keys().getString(keys::streakDate));
    if (!claimed) return true;
    auto elapsed = engine::wallClock(world()).now() - *claimed;
    if (elapsed < elapsed.zero()) return true;
    // Exactly 24 hours is still too early; 25 hours is due with the streak kept, 49 hours is due
    // with the streak lost.
    if (elapsed <= kClaimEvery) return false;
    if (elapsed > kStreakBreaksAfter) keys().deleteKey(keys::Streak);
    return true;
}

void MainMenu::CheckDaily() {
    // Comes before the streak is read, because claimIsDue may delete it.
    show(dailyBtn, claimIsDue());
    const std::int32_t s = keys().getInt(keys::Streak);
    // After the last day the key is removed, but s keeps the full count for this pass; the next
    // pass starts again at day one.
    if (s == static_cast<std::int32_t>(rewBtn.size())) keys().deleteKey(keys::Streak);
    for (size_t i = 0; i < rewBtn.size(); ++i) show(rewBtn[i], static_cast<std::int32_t>(i) == s);
    for (size_t i = 0; i < rew.size(); ++i)
        if (rew[i]) rew[i]->text = dayLabel(*rew[i], static_cast<std::int32_t>(i), s);
}

// A day already claimed shows its number, the day that is due its label's own name (the
// reward), a later day "?".
std::string MainMenu::dayLabel(const engine::Text& label, std::int32_t day, std::int32_t streak) {
    // With a streak of 2 the labels read "1", "2", the third day's reward, then "?".
    if (day < streak) return engine::formatNumber(day + 1, "0");
    if (day == streak) return label.gameObject().name();
    return std::string(kUnknownDay);
}

void MainMenu::PlayerName() {
    if (!Title) return;
    std::string name = keys().getString(keys::Player);
    Title->text = (name.empty() ? std::string("Player") : name) + "'s Garage";
}

void MainMenu::setLevelFill() {
    // Levels are settled first, so the bar shows only the experience left toward the next one.
    LevelUp();
    if (lvlFill)
        lvlFill->setFillAmount(std::clamp(keys().getFloat(keys::XP) / kXpPerLevel, 0.0f, 1.0f));
    if (lvl) lvl->text = std::to_string(displayedLevel(keys()));
}

void MainMenu::LevelUp() {
    float xp = keys().getFloat(keys::XP);
    // NaN and infinity are turned away because they have no whole number of levels to convert
    // below.
    if (!std::isfinite(xp) || xp < kXpPerLevel) return;
    // XP far beyond any level count would overflow the count of levels: it saturates anyway.
    double levels = std::floor(static_cast<double>(xp) / kXpPerLevel);
    // The cap keeps gained * kCoinsPerLevel near 4.0e18 at most, inside the 64-bit range.
    auto gained = static_cast<std::int64_t>(std::min(levels, 4.0e18 / kCoinsPerLevel));
    keys().setInt(keys::Level, saturatingAdd(keys().getInt(keys::Level), gained));
    // Only the part below a full level stays, so the same experience is not paid again on the next
    // frame: two and a half levels' worth pays for two and leaves half.
    keys().setFloat(keys::XP, std::fmod(xp, kXpPerLevel));
    coins::add(keys(), gained * kCoinsPerLevel);
}

void MainMenu::click() {
    if (press) press->Press();
}
