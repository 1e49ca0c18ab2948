/*
 * Drives the play menu's stage screen from picking a stage to the scene that gets loaded. The
 * fixture's constructor opens the main menu as a returning player and presses Play, so a test
 * begins at the stage list and goes stage, row, Start, in that order. The choices are read back
 * from the key store as CityTrack, City and OpCar, and the scenes started from loadedLevels. A
 * level has to be stubbed with stubLevel before Start is pressed, or the menu refuses it.
 */
#include "engine/core/ui/Text.h"
#include "menus/PlayMenu.h"
#include "state/Keys.h"
#include "unit/menus/MenuSceneFixture.h"

namespace {

constexpr const char* kStages = "Canvas/Stages/";
constexpr const char* kDetail = "Canvas/Stages/StageDetail/";
// Compared with EXPECT_EQ against the label's colour, so green is written as 127/255 and not
// rounded to 0.5.
const engine::Color kOrange{1.0f, 127.0f / 255.0f, 0.0f, 1.0f};

class StageSelectionTest : public MenuSceneTest {
  protected:
    StageSelectionTest() {
        returningPlayer();
        openMenu();
        press("Canvas/Menu/PlayButton");
    }
    PlayMenu& play() { return component<PlayMenu>(); }
    void stage(int n) { press(std::string(kStages) + "Stage" + std::to_string(n)); }
    void row(int n) { press(std::string(kDetail) + "Rows/Row" + std::to_string(n)); }
    void start() { press(std::string(kDetail) + "StartButton"); }
    // Gives six entries whatever the stage, so a gap in the list would show as a false before a
    // true.
    std::vector<bool> rowsShown() {
        std::vector<bool> out;
        for (int i = 0; i < 6; ++i)
            out.push_back(shown(std::string(kDetail) + "Rows/Row" + std::to_string(i)));
        return out;
    }
    // Returns the indices of the active icons, so one comparison checks both that the right
    // picture is on and that the others are off.
    std::vector<int> iconsShown() {
        std::vector<int> out;
        for (size_t i = 0; i < play().CityIcon.size(); ++i)
            if (play().CityIcon[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
};

TEST_F(StageSelectionTest, TheTrackRaceAgainstCarFourLoadsSceneThree) {
    stubLevel(3);
    stage(2);
    EXPECT_EQ(text(std::string(kDetail) + "StageTitle"), "TRACK");
    EXPECT_EQ(text(std::string(kDetail) + "StageScrollInfo"), "Opponent");
    EXPECT_EQ(text(std::string(kDetail) + "Rows/Row4/Label"), "Super Sport");
    row(4);
    start();
    EXPECT_EQ(keys().getInt(keys::CityTrack), 2);
    EXPECT_EQ(keys().getInt(keys::OpCar), 4);
    EXPECT_EQ(loadedLevels, std::vector<int>{3});
}

TEST_F(StageSelectionTest, TheStartButtonShowsTheLoadingScreenUntilTheLevelIsIn) {
    stubLevel(4);
    stage(3);
    row(1);
    // A tap leaves the loading screen still up to be checked, whereas the press inside start()
    // returns once the load has been recorded.
    tap(std::string(kDetail) + "StartButton");
    EXPECT_TRUE(play().LoadingScreen->activeSelf());
    run(0.5f);
    EXPECT_EQ(loadedLevels, std::vector<int>{4});
    EXPECT_EQ(keys().getInt(keys::City), 1);
}

TEST_F(StageSelectionTest, EachStageListsItsRowsWithoutGaps) {
    stage(0);
    EXPECT_EQ(rowsShown(), std::vector<bool>(6, true));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(text(std::string(kDetail) + "Rows/Row" + std::to_string(i) + "/Label"),
                  keys().getString(keys::carName(i)));
    stage(1);
    EXPECT_EQ(rowsShown(), (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_EQ(text(std::string(kDetail) + "Rows/Row3/Label"), "FUEL BURNER");
    stage(4);
    EXPECT_EQ(rowsShown(), (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_EQ(text(std::string(kDetail) + "Rows/Row1/Label"), "Highest point");
    EXPECT_EQ(text(std::string(kDetail) + "StageTitle"), "Off-road");
}

TEST_F(StageSelectionTest, AMissionShowsItsDescriptionAndOnlyItsPicture) {
    stage(1);
    row(2);
    // Row 2 stores City 2, but its picture is CityIcon[1], so the two numbers are not
    // interchangeable.
    EXPECT_EQ(keys().getInt(keys::City), 2);
    EXPECT_EQ(text(std::string(kDetail) + "StageInfo"),
              "Find the 10 hidden balls, but watch the speed limit! The harder the challenge, the "
              "greater the reward.");
    EXPECT_EQ(iconsShown(), std::vector<int>{1});
    EXPECT_FALSE(play().DragIcon->activeSelf());
    EXPECT_FALSE(play().TrackIcon->activeSelf());
}

TEST_F(StageSelectionTest, ThePickedRowIsOrangeAndGoingBackTurnsAllWhite) {
    stage(1);
    row(3);
    // Stage 1 shows only five rows, yet six labels are checked: the hidden Row5 has to stay white
    // too.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(play().ScrollText[i]->color, i == 3 ? kOrange : engine::Color::white()) << i;
    press(std::string(kDetail) + "BackButton");
    EXPECT_FALSE(shown(std::string(kDetail) + "StartButton"));
    for (auto* label : play().ScrollText) EXPECT_EQ(label->color, engine::Color::white());
}

TEST_F(StageSelectionTest, AnotherStageHidesStartUntilOneOfItsRowsIsPicked) {
    // Both scenes are stubbed, so a start with the abandoned choice would have scene 3 to load and
    // would show up in loadedLevels.
    stubLevel(3);
    stubLevel(2);
    stage(1);
    row(3);
    EXPECT_TRUE(shown(std::string(kDetail) + "StartButton"));
    stage(0);  // the drag race: its scene is another one
    EXPECT_FALSE(shown(std::string(kDetail) + "StartButton"));
    play().PlayScene();  // even when called directly, nothing starts
    run(0.5f);
    EXPECT_TRUE(loadedLevels.empty());
    row(5);
    start();
    EXPECT_EQ(loadedLevels, std::vector<int>{2});
    EXPECT_EQ(keys().getInt(keys::CityTrack), 0);
    EXPECT_EQ(keys().getInt(keys::OpCar), 5);
    EXPECT_EQ(keys().getInt(keys::City), 3);  // the earlier choice stays in the save
}

TEST_F(StageSelectionTest, AStageWhoseLevelIsNotBuiltIsRefusedWithAMessage) {
    stage(4);  // scene 5: not in this world
    // Picking the row brings no refusal into play yet; the notice is checked after Start, with the
    // main menu still the active scene. Picking another stage then clears it.
    row(0);
    start();
    run(1.0f);
    EXPECT_FALSE(play().LoadingScreen->activeSelf());
    EXPECT_EQ(world.scenes().activeIndex(), kMainMenuSceneIndex);
    EXPECT_EQ(text(std::string(kDetail) + "Notice"),
              "This stage is still being built. Pick another one!");
    EXPECT_TRUE(world.log().contains("Stage 4 needs scene 5, which this build does not have"));
    stage(1);
    EXPECT_EQ(text(std::string(kDetail) + "Notice"), "");
}

TEST_F(StageSelectionTest, EnteringTheMenuForgetsTheMissionButNotTheOtherChoices) {
    stage(2);
    row(1);
    stage(1);
    row(4);
    openMenu();
    // The key has to be gone, not set to 0, because City 0 is a choice of its own: free roam.
    // OpCar 1 comes from row 1 of stage 2, and CityTrack went from 2 to 1 with the second stage.
    EXPECT_FALSE(keys().hasKey(keys::City));
    EXPECT_EQ(keys().getInt(keys::CityTrack), 1);
    EXPECT_EQ(keys().getInt(keys::OpCar), 1);
}

}  // namespace
