/*
 * Turns two taps, a stage and then a row of its list, into stored keys and a scene index, then
 * loads that scene. SelectStage fills the list and forgets the earlier pick, ScrollSelect stores
 * the row and sets SceneToLoad, and PlayScene does nothing until a row has been picked. Texts and
 * scene numbers come from constant tables indexed by stage and row, so the order of the entries
 * matters as much as their content. Labels, icons and buttons left unset in the scene are skipped.
 */
#include "menus/PlayMenu.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Text.h"
#include "state/Keys.h"

namespace {

// The values index kStages and are stored under CityTrack, so a new order here needs the same
// order in that table.
enum Stage { kDrag = 0, kCity = 1, kTrack = 2, kBavarian = 3, kOffRoad = 4 };

struct StageText {
    std::string_view title, description, listHeading;
    std::int32_t sceneToLoad;
};
// City and TRACK share scene 1, so both load build index 1 + 2 = 3 and differ in the stored
// CityTrack value.
constexpr std::array<StageText, PlayMenu::kStageCount> kStages{{
    {"DRAG RACE", "Show the true power of your car. But watch out for crashes!", "Opponent", 0},
    {"City", "Drive around!", "Mission", 1},
    {"TRACK", "Compete and win! Here, skill beats power.", "Opponent", 1},
    {"Bavarian city", "Drive around!", "Mission", 2},
    {"Off-road", "Off-road time!", "Mission", 3},
}};

struct Mission {
    std::string_view label, description;
    int picture;  // index into CityIcon
};
constexpr std::array<Mission, 5> kCityMissions{{
    {"FREE ROAM", "Drive around, have fun!", 0},
    {"HIDE AND SEEK 1",
     "Find the 10 hidden balls, the faster the better! Be careful, they are not easy to find.", 1},
    {"HIDE AND SEEK 2",
     "Find the 10 hidden balls, but watch the speed limit! The harder the challenge, the "
     "greater the reward.",
     1},
    {"FUEL BURNER",
     "How much fuel can you burn on average in 2 minutes? The higher the consumption, the "
     "better!",
     2},
    {"LIGHTNING FAST", "How high can your average speed be in 2 minutes? Here, Speed is Good!", 3},
}};
// A row's position is the number stored under City: BavarianCity takes 0 as the free drive and 1
// as the speed limit mission, so rows cannot be reordered here alone.
constexpr std::array<Mission, 2> kBavarianMissions{{
    {"FREE ROAM", "Drive around, have fun!", 3},
    {"SPEED LIMIT",
     "Explore the entire city without triggering the speed cameras. The faster the better!", 3},
}};
constexpr std::array<Mission, 2> kOffRoadMissions{{
    {"Off-road",
     "For a better Off-road experience you can raise or lower your ride with the two new "
     "buttons. Only on the SUV's!",
     3},
    {"Highest point", "Get to the highest point in one minute!", 3},
}};

constexpr engine::Color kPicked{1.0f, 127.0f / 255.0f, 0.0f, 1.0f};
constexpr engine::Color kUnpicked = engine::Color::white();

void show(engine::GameObject* object, bool visible) {
    if (object) object->setActive(visible);
}

// Gives null for a row outside the stage's table and for the two races, whose rows are opponents
// instead of missions.
const Mission* missionOf(int stage, int row) {
    // Generic because the tables differ in length and therefore in type.
    auto pick = [row](const auto& table) -> const Mission* {
        return row >= 0 && row < static_cast<int>(table.size()) ? &table[row] : nullptr;
    };
    switch (stage) {
        case kCity:
            return pick(kCityMissions);
        case kBavarian:
            return pick(kBavarianMissions);
        case kOffRoad:
            return pick(kOffRoadMissions);
        default:
            return nullptr;
    }
}

}  // namespace

// Deleting City drops the mission stored on an earlier visit, so the menu opens with none chosen.
void PlayMenu::start() {
    show(LoadingScreen, false);
    show(StartButton, false);
    levelPlay = 0;
    keys().deleteKey(keys::City);
}

void PlayMenu::SelectStage(int stage) {
    click();
    levelPlay = stage;
    // Start waits for a row of this stage: a row picked for another stage does not carry over.
    rowPicked_ = false;
    show(StartButton, false);
    setNotice({});
    switch (stage) {
        case kDrag:
        case kTrack: {
            bool drag = stage == kDrag;
            // The races have one picture each, so the mission pictures of a stage viewed before
            // must go.
            for (auto* icon : CityIcon) show(icon, false);
            show(DragIcon, drag);
            show(TrackIcon, !drag);
            writeStageTexts(stage);
            showRows(drag ? ScrollItemsDrag : ScrollItemsTrack);
            nameOpponents(drag ? ScrollTextDrag : ScrollTextTrack);
            break;
        }
        case kCity:
            showOnlyCityIcon(0);
            writeStageTexts(stage);
            showRows(ScrollItemsCity);
            // Stops at the shorter of the table and the label list, so a scene with fewer labels
            // is not read past its end.
            for (size_t i = 0; i < kCityMissions.size() && i < ScrollTextCity.size(); ++i)
                if (ScrollTextCity[i]) ScrollTextCity[i]->text = kCityMissions[i].label;
            break;
        case kBavarian:
        case kOffRoad: {
            showOnlyCityIcon(0);
            writeStageTexts(stage);
            // This choice compiles only while both tables have the same length; a third mission in
            // just one of them would make their types differ.
            const auto& missions = stage == kBavarian ? kBavarianMissions : kOffRoadMissions;
            // Visits every row of the shared list, so rows left visible by a longer stage are
            // hidden: with two missions, only rows 0 and 1 stay.
            for (size_t i = 0; i < ScrollItems.size(); ++i)
                show(ScrollItems[i], i < missions.size());
            for (size_t i = 0; i < missions.size() && i < ScrollText.size(); ++i)
                if (ScrollText[i]) ScrollText[i]->text = missions[i].label;
            break;
        }
        default:
            break;
    }
    keys().setInt(keys::CityTrack, stage);
    if (Anim) Anim->setBool(engine::Animator::kDefaultFlag, true);
}

// Highlights the row, then stores it under the key that fits the stage. The range check must come
// before kStages is read, since levelPlay is whatever number SelectStage was given.
void PlayMenu::ScrollSelect(int select) {
    click();
    show(StartButton, true);
    for (size_t i = 0; i < ScrollText.size(); ++i)
        if (ScrollText[i])
            ScrollText[i]->color = static_cast<int>(i) == select ? kPicked : kUnpicked;
    if (levelPlay < 0 || levelPlay >= kStageCount) return;
    rowPicked_ = true;
    setNotice({});
    SceneToLoad = kStages[levelPlay].sceneToLoad;
    // In a race the row is the opponent's car number, so it goes to OpCar and the stage's own
    // description stays on screen.
    if (levelPlay == kDrag || levelPlay == kTrack) {
        keys().setInt(keys::OpCar, select);
        return;
    }
    keys().setInt(keys::City, select);
    describeMission(levelPlay, select);
}

// Undoes the pick as well as closing the panel, so PlayScene needs a new row before it loads
// anything.
void PlayMenu::back() {
    click();
    show(StartButton, false);
    rowPicked_ = false;
    setNotice({});
    if (Anim) Anim->setBool(engine::Animator::kDefaultFlag, false);
    for (auto* label : ScrollText)
        if (label) label->color = kUnpicked;
}

void PlayMenu::PlayScene() {
    if (!rowPicked_) return;
    // For the Bavarian city this is 2 + 2 = 4.
    int buildIndex = SceneToLoad + kFirstLevelScene;
    // Checked before the loading screen opens, so the player stays on the panel with a notice and
    // can pick another stage.
    if (!world().scenes().hasScene(buildIndex)) {
        log().error("Stage " + std::to_string(levelPlay) + " needs scene " +
                    std::to_string(buildIndex) + ", which this build does not have");
        setNotice("This stage is still being built. Pick another one!");
        return;
    }
    startSequence(loadLevel(buildIndex));
}

engine::Sequence PlayMenu::loadLevel(int buildIndex) {
    auto loading = world().scenes().loadAsync(buildIndex);
    openLoad();
    // Checked once a frame; the engine switches to the level when it is in.
    while (!loading->isDone) co_await engine::NextFrame{};
}

void PlayMenu::openLoad() {
    show(LoadingScreen, true);
}

void PlayMenu::click() {
    if (press) press->play();
}

// Also hides both race pictures, so one picture at most is left from any stage.
void PlayMenu::showOnlyCityIcon(int picture) {
    for (size_t i = 0; i < CityIcon.size(); ++i) show(CityIcon[i], static_cast<int>(i) == picture);
    show(DragIcon, false);
    show(TrackIcon, false);
}

// Hides the shared rows from the index where the given list ends. This relies on that list holding
// the first rows of ScrollItems: with 3 rows given out of 5, rows 3 and 4 are hidden.
void PlayMenu::showRows(const std::vector<engine::GameObject*>& rows) {
    for (auto* row : rows) show(row, true);
    for (size_t i = rows.size(); i < ScrollItems.size(); ++i) show(ScrollItems[i], false);
}

// The label's index is the car number, the same number ScrollSelect stores in OpCar when that row
// is tapped.
void PlayMenu::nameOpponents(const std::vector<engine::Text*>& labels) {
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i])
            labels[i]->text = keys().getString(keys::carName(static_cast<std::int32_t>(i)));
}

// Does not check the range itself; SelectStage calls it only from the cases of known stages.
void PlayMenu::writeStageTexts(int stage) {
    const StageText& texts = kStages[stage];
    if (StageTitle) StageTitle->text = texts.title;
    if (StageInfo) StageInfo->text = texts.description;
    if (StageScrollInfo) StageScrollInfo->text = texts.listHeading;
}

// For a row without a mission, the stage's description and picture stay as they are.
void PlayMenu::describeMission(int stage, int row) {
    const Mission* mission = missionOf(stage, row);
    if (!mission) return;
    if (StageInfo) StageInfo->text = mission->description;
    showOnlyCityIcon(mission->picture);
}

void PlayMenu::setNotice(const std::string& text) {
    if (Notice) Notice->text = text;
}
