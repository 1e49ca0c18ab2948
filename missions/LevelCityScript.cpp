/*
 * Runs a city level as one of four missions, a lap race or free roam, chosen by the "City" and
 * "CityTrack" keys. start() clears the run's keys, sets the base rewards, places the car and
 * prepares the display; a race then stays frozen until RaceSet() accepts a lap count. update()
 * watches the end conditions and adds up the time, while balls found, laps and speed arrive
 * through the key store. All endings pass through endMission(), which freezes the world and has
 * calculateEnd() score and pay once. The race start and the slow-driving check share the counter
 * countDown.
 */
#include "missions/LevelCityScript.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/render/TextMesh.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/InputField.h"
#include "engine/core/ui/Text.h"
#include "engine/physics/RigidBody.h"
#include "missions/LevelLoading.h"
#include "missions/MissionClock.h"
#include "state/CoinBalance.h"
#include "state/Keys.h"
#include "state/SpeedUnits.h"

namespace {

// These are the values of the "City" key. The value less one indexes kMissionRewards, and range
// checks run from kHideAndSeek to kLightningFast, so the order and the lack of gaps matter.
enum Mission : std::int32_t {
    kFreeRoam = 0,
    kHideAndSeek = 1,
    kHideAndSeekLimited = 2,
    kFuelBurner = 3,
    kLightningFast = 4,
};

// The base rewards of missions 1 to 4; free roam keeps the controller's initial values.
constexpr std::array<cityrewards::Base, 4> kMissionRewards = {{
    {87, 12000, 500},
    {122, 22000, 810},
    {1, 100, 100},
    {1, 100, 50},
}};

// The track race's rewards grow with its laps.
constexpr std::int32_t kTrackXpPerLap = 10;
constexpr std::int32_t kTrackCoinsPerLap = 700;
// Divided by the race time to get the fast bonus: 3 laps in 270 s give 540 / 270 = 2, a factor of
// 1.2.
constexpr std::int32_t kTrackReferencePerLap = 180;
// The start countdown's steps, by the counter before the step (it starts at 6): digits while
// it is 4 or more (showing it less 3), the line cleared at 1, GO at 2.
constexpr std::int32_t kLastDigitStep = 3;
constexpr std::int32_t kDigitOffset = 2;
constexpr std::int32_t kClearStep = 1;
constexpr std::int32_t kGoStep = 2;

// The laps of an entry: a whole number from 1 to the most a race has, or 1 when nothing was
// entered; nothing for anything else (a sign, a space, a fraction, 0, too many).
std::optional<std::int32_t> lapsEntered(std::string_view text) {
    if (text.empty()) return 1;
    std::int32_t laps = 0;
    // Parsing stops at the first character that does not fit: "3.5" yields 3 but ends early and is
    // refused by the end check. A number too big for 32 bits comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), laps);
    const bool digitsOnly =
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (error != std::errc() || end != text.data() + text.size() || !digitsOnly)
        return std::nullopt;
    if (laps < 1 || laps > LevelCityScript::kMaxLaps) return std::nullopt;
    return laps;
}

// Cleared when the level starts: every run counts from nothing.
constexpr std::array<std::string_view, 5> kRunKeys = {keys::Find, keys::Penalty, keys::RaceStart,
                                                      keys::TrackLap, keys::Chackpoint};

// These helpers skip null pointers, so a scene may leave out labels and objects it does not need.
void setText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}
void setColour(engine::Text* label, engine::Color colour) {
    if (label) label->color = colour;
}
void setShown(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

std::int32_t LevelCityScript::mission() const {
    return keys().getInt(keys::City);
}

// The track race takes the other values of "CityTrack".
bool LevelCityScript::cityMissions() const {
    return keys().getInt(keys::CityTrack) == kCityMissions;
}

// The keys go first: a ball or lap count left from an earlier run could otherwise end this one on
// its first frame.
void LevelCityScript::start() {
    world().time().targetFrameRate = kFrameRate;
    for (std::string_view key : kRunKeys) keys().deleteKey(key);
    setRewards();
    CityTrack();
    setSpeedLimit();
    setUpMission();
}

// For a race this runs twice, in start() with the initial Laps and in RaceSet() with the number
// entered. Three laps give 30 XP, 2100 coins and a reference of 540.
void LevelCityScript::setRewards() {
    if (!cityMissions()) {
        XPstart = kTrackXpPerLap * Laps;
        moneyStart = kTrackCoinsPerLap * Laps;
        timeRew = kTrackReferencePerLap * Laps;
        return;
    }
    const std::int32_t m = mission();
    // Also guards the table index below.
    if (m < kHideAndSeek || m > kLightningFast) return;
    const cityrewards::Base& base = kMissionRewards[m - 1];
    XPstart = base.XPstart;
    moneyStart = base.moneyStart;
    timeRew = base.timeRew;
}

void LevelCityScript::CityTrack() {
    if (!cityMissions()) {
        setShown(RaceStart, true);
        placeCar(kTrackStart);
        setShown(CarAiSet, true);
        missionclock::freeze(world());  // until the laps are entered
        return;
    }
    setShown(RaceStart, false);
    placeCar(kCityStart);
    setShown(CarAiSet, false);
}

void LevelCityScript::RaceSet() {
    // A second countdown would run on the same countDown and skip steps.
    if (raceSet_) return;  // one start a race
    const std::string entry = LapsInput ? LapsInput->text() : std::string();
    const std::optional<std::int32_t> laps = lapsEntered(entry);
    // A refused entry leaves the world frozen and the form open, so the player can try again.
    if (!laps) {
        setText(LapsMessage, "Enter a whole number of laps from 1 to " + std::to_string(kMaxLaps));
        log().info("Laps refused: \"" + entry + "\"");
        return;
    }
    // Has to be stored before setRewards() below, which multiplies by it.
    Laps = *laps;
    raceSet_ = true;
    setText(LapsMessage, "");
    setShown(RaceStart, false);
    missionclock::run(world());
    startSequence(TrackCOunt());
    setRewards();
}

// 3, 2, 1 a second apart with a beep and the player's brake held, a second more on 1, then
// "GO!" with the start sound: the brake is let go and the opponents are released.
engine::Sequence LevelCityScript::TrackCOunt() {
    while (countDown >= 0) {
        co_await engine::WaitSeconds{1.0f};
        // n is the counter before the step. From 6 the steps show 3, 2, 1, then nothing at 3, GO
        // at 2, a cleared line at 1, and nothing at 0, after which countDown is -1 and the loop
        // ends.
        const std::int32_t n = countDown--;
        if (n - 1 >= kLastDigitStep) {
            if (countD) countD->play();
            keys().setInt(keys::Brk, 1);
            setColour(PenaltyText, engine::Color::green());
            setText(PenaltyText, std::to_string(n - 1 - kDigitOffset));
        } else if (n == kClearStep) {
            setText(PenaltyText, "");
        } else if (n == kGoStep) {
            if (startR) startR->play();
            setText(PenaltyText, "GO!");
            keys().deleteKey(keys::Brk);
            keys().setInt(keys::RaceStart, 1);
        }
    }
}

void LevelCityScript::placeCar(engine::Vec3 position) {
    if (!CarSel) return;
    // The current rotation is handed back to the teleport, so only the position changes.
    const engine::Quat heading = CarSel->transform().rotation();
    if (auto* body = CarSel->getComponent<engine::RigidBody>()) {
        body->teleport(position, heading);
    } else {
        CarSel->transform().setPosition(position);
    }
}

// 50 mph is about 80 km/h, so both signs state nearly the same limit. The texts are fixed here and
// do not follow topSpeed, which CheckSpeed() uses.
void LevelCityScript::setSpeedLimit() {
    // The figure on the sign follows the player's units; the check is always in km/h.
    const std::string limit = keys().getInt(keys::Metrics) != 0 ? "50" : "80";
    if (speedLimitSign) speedLimitSign->text = limit;
    setText(SpeedOverTxt, limit);
}

void LevelCityScript::setUpMission() {
    if (!cityMissions()) {
        hideFinders();
        setShown(SpeedOver, false);
        return;
    }
    switch (mission()) {
        case kHideAndSeek:
            setFinder();
            hidePenaltyDisplay();
            break;
        case kHideAndSeekLimited:
            // Unlike the other missions, this one keeps the penalty display, because CheckSpeed()
            // writes to it.
            setFinder();
            break;
        case kFuelBurner:
        case kLightningFast:
            hideFinders();
            hidePenaltyDisplay();
            HighSpeed();
            break;
        default:
            hideFinders();
            hidePenaltyDisplay();
            break;
    }
}

void LevelCityScript::hideFinders() {
    for (engine::GameObject* place : Find) setShown(place, false);
}

void LevelCityScript::hidePenaltyDisplay() {
    setShown(SpeedOver, false);
    setText(PenaltyText, "");
    setText(PenaltyTot, "");
}

// Draws distinct hiding places at random and shows a ball in each.
void LevelCityScript::setFinder() {
    hideFinders();
    randNum.clear();
    for (int i = 0; i < static_cast<int>(Find.size()); ++i) randNum.push_back(i);
    // checkFind() compares with this number and not with kBalls, so a city with few hiding places
    // can still be completed.
    ballsInPlay_ = std::min<int>(kBalls, static_cast<int>(Find.size()));
    if (ballsInPlay_ < kBalls)
        log().error("The city has only " + std::to_string(Find.size()) +
                    " hiding places: this run hides that many balls");
    for (int i = 0; i < ballsInPlay_; ++i) {
        // A drawn place is erased, so it cannot come up twice: from 0, 1, 2, 3 a draw of index 1
        // takes place 1 and leaves 0, 2, 3, where index 1 now means place 2. The draw must stay
        // below the list's size.
        const int p = random().range(0, static_cast<int>(randNum.size()));
        numToAdd[i] = randNum[p];
        randNum.erase(randNum.begin() + p);
    }
    for (int i = 0; i < ballsInPlay_; ++i) setShown(Find[numToAdd[i]], true);
}

// Missions test for their end before the frame's time is added, and endMission() stops the clock,
// so their last frame is not counted. The race tests in Track(), after the addition, so its last
// frame is.
void LevelCityScript::update() {
    if (mission() > kFreeRoam && cityMissions()) {
        checkFind();
        if (mission() == kHideAndSeek) FinderTracker();
        if (mission() == kHideAndSeekLimited) CheckSpeed();
        if (mission() == kFuelBurner) {
            CheckCheat();
            HighSpeed();
        }
        if (mission() == kLightningFast) HighSpeed();
    }
    if (stopT == 0) timer += time().deltaTime;
    Track();
}

void LevelCityScript::Track() {
    if (cityMissions()) return;
    const std::int32_t lap = keys().getInt(keys::TrackLap);
    setColour(PenaltyTot, engine::Color::white());
    setText(PenaltyTot, std::to_string(lap) + "/" + std::to_string(Laps));
    // Tests for equality, so the lap key has to land exactly on Laps for the race to end.
    if (lap == Laps) endMission();
}

void LevelCityScript::checkFind() {
    // Without the first test, a mission with no balls would match a count of 0 and end at once.
    if (ballsInPlay_ > 0 && keys().getInt(keys::Find) == ballsInPlay_) endMission();
}

// Borrows the penalty total's label for the count, which is possible because CheckSpeed() does not
// run in this mission.
void LevelCityScript::FinderTracker() {
    found = keys().getInt(keys::Find);
    setColour(PenaltyTot, engine::Color::green());
    setText(PenaltyTot, std::to_string(found) + "/" + std::to_string(ballsInPlay_));
}

// Both timed missions end here; their score depends on the trip figure, with the time merely
// shown.
void LevelCityScript::HighSpeed() {
    if (timer >= kMissionSeconds) endMission();
}

void LevelCityScript::CheckSpeed() {
    const float kph = keys().getFloat(keys::CarSpeed) * units::kKphPerMetrePerSecond;
    // The tolerance is a fraction of the limit: 0.1 would turn a limit of 80 into 88.
    const float limit = topSpeed + topSpeed * kSpeedTolerance;
    if (kph > limit) {
        setShown(PenaltyObj, true);
        setShown(SpeedOver, true);
        // Grows with the time spent over the limit, not with how far over it the car is; deltaTime
        // keeps it independent of the frame rate.
        penalty += time().deltaTime * kPenaltyPerSecond;
        setText(PenaltyText, "-" + engine::formatNumber(penalty, "{0:#,#}"));
    } else {
        setShown(SpeedOver, false);
        setShown(PenaltyObj, false);
        // The stretch of speeding that just ended is booked.
        if (penalty != 0.0f)
            keys().setFloat(keys::Penalty, keys().getFloat(keys::Penalty) + penalty);
        // Cleared after booking, or the same stretch would be added again on the next frame.
        penalty = 0.0f;
    }
    // Shows booked stretches only; the one still running is shown in PenaltyText.
    const float booked = keys().getFloat(keys::Penalty);
    setText(PenaltyTot, booked > 0.0f ? "-" + engine::formatNumber(booked, "{0:#,#}") : "");
}

// Fails a fuel run that stays slow for too long. The first slow frame starts one countdown, with
// startCheater keeping later frames from starting more, and reaching the minimum speed cancels it.
void LevelCityScript::CheckCheat() {
    if (keys().getFloat(keys::CarSpeed) * units::kKphPerMetrePerSecond < kLowSpeedKph) {
        if (startCheater == 0) {
            cheatSequence_ = startSequence(cheatCount());
            startCheater = 1;
        }
    } else {
        // The old sequence must stop before the counter is reset, or it would go on lowering
        // countDown alongside the next one. An id of 0 means none is running.
        if (cheatSequence_ != 0) stopSequence(cheatSequence_);
        cheatSequence_ = 0;
        countDown = kCheatRestart;
        setText(PenaltyText, "");
        startCheater = 0;
    }
    // The sequence only lowers the counter; the run is ended here, on the frame that finds it at
    // 0.
    if (countDown == 0) {
        Cheater = 1;
        endMission();
    }
}

engine::Sequence LevelCityScript::cheatCount() {
    while (countDown >= 0) {
        co_await engine::WaitSeconds{kCheatStepSeconds};
        --countDown;
        setColour(PenaltyText, engine::Color::green());
        // Earlier steps pass without a message, so brief slow driving shows no warning.
        if (countDown <= kCheatWarning)
            setText(PenaltyText, "Increase your speed in " + std::to_string(countDown));
    }
}

// May be called again while the end condition still holds; calc in calculateEnd() keeps the reward
// from being paid twice.
void LevelCityScript::endMission() {
    stopT = 1;
    missionclock::freeze(world());
    calculateEnd();
}

void LevelCityScript::calculateEnd() {
    if (calc == 0) {
        if (cityMissions() && mission() == kFuelBurner && Cheater == 1) {
            setColour(title, engine::Color::red());
            // The empty arrays blank the left and right lines, and since pay() is skipped, neither
            // coins nor XP are credited.
            show({"Failed!", {}, {}});
            setText(Total, "");
        } else if (!cityMissions() || (mission() >= kHideAndSeek && mission() <= kLightningFast)) {
            const cityrewards::Result r = result();
            show(r);
            pay(r);
        }
        // Free roam ends without a result.
        calc = 1;
    }
    // Outside the guard, so the panel is also opened on repeated calls and after free roam.
    if (menuAnim) menuAnim->setBool(engine::Animator::kDefaultFlag, true);
}

cityrewards::Result LevelCityScript::result() {
    const cityrewards::Base base{XPstart, moneyStart, timeRew};
    const std::int32_t car = keys().getInt(keys::Car);
    if (!cityMissions()) return cityrewards::trackRace(base, timer, Laps, car);
    switch (mission()) {
        case kHideAndSeek:
        case kHideAndSeekLimited: {
            // A stretch of speeding still under way counts too.
            const float booked = keys().getFloat(keys::Penalty) + penalty;
            // The running penalty is not cleared here, so a second call would book it again;
            // calculateEnd() calls this once per run.
            keys().setFloat(keys::Penalty, booked);
            return cityrewards::hideAndSeek(base, timer, car, booked);
        }
        case kFuelBurner:
            return cityrewards::fuelBurner(base, timer, car, keys().getFloat(keys::CarCurrentCons));
        // Only lightning fast gets here, as calculateEnd() has already ruled out free roam and
        // unknown values.
        default:
            return cityrewards::lightningFast(base, timer, car,
                                              keys().getFloat(keys::CurrentAverageSpeed));
    }
}

void LevelCityScript::show(const cityrewards::Result& r) {
    setText(title, r.title);
    for (int i = 0; i < 3; ++i) {
        setText(Linfo[i], r.left[i]);
        setText(Rinfo[i], r.right[i]);
    }
}

// Coins are paid after the factors and not below 0, while XP is paid as earned. The copies in the
// fields record the run's figures.
void LevelCityScript::pay(const cityrewards::Result& r) {
    XP = r.XP;
    money = r.money;
    fastBonus = r.fastBonus;
    carBonus = r.carBonus;
    setText(Total, r.totalLine());
    coins::add(keys(), r.credited());
    keys().setFloat(keys::XP, keys().getFloat(keys::XP) + static_cast<float>(XP));
}

// Clears no keys itself; that is left to start().
void LevelCityScript::Replay() {
    levelloading::reloadLevel(*this);
}
