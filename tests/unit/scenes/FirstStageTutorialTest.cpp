/*
 * Plays the driving stages on a save that has not read the tutorial, and checks when its pages
 * open, what they say and what they hold still. The unread state lives in the StageFirst key: it
 * stays 0 while the pages are turned and becomes 1 with the last one, after which the stages run
 * without them. The tests load a stage, run it past the opening delay and turn the pages by
 * tapping their button.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/ui/Text.h"
#include "menus/Tutorial.h"
#include "missions/BavarianCity.h"
#include "scenes/levels/CityLevel.h"
#include "scenes/levels/DragStripScene.h"
#include "scenes/levels/ExplorationCity.h"
#include "scenes/levels/OffRoadScene.h"
#include "state/Keys.h"
#include "unit/missions/LevelFixture.h"

using namespace engine;

namespace {

// The strings expected on one page. They are compared with std::string labels, so the characters
// are matched and not the pointers.
struct Page {
    const char* title;
    const char* text;
    const char* button;
};
// The eight pages, word for word, the first greeting the player by name.
constexpr std::array<Page, Tutorial::kPageCount> kPages = {{
    {"Hello, Dana!", "Let's get started with a basic tutorial.", "Let's go!"},
    {"Basics",
     "To move and stop the car press the two pedals on the right. For steering, use your "
     "preferred steering method. Watch out for brake fade!",
     "Next step"},
    {"Car info",
     "Use the display (where the speed is displayed) on the bottom of the screen to view the "
     "map, speed and gears of the car.",
     "Next step"},
    {"Advanced info",
     "TAP on the display to change the displayed info. You will see details about your car "
     "that will help you complete missions, such as range, consumption and other relevant "
     "info.",
     "Next step"},
    {"Gas",
     "On the right of the tachometer you can see your gas fill level. Remember to fill up with "
     "gas in the garage menu!",
     "Next step"},
    {"Ready?", "The rest of the buttons.. are self explanatory. Tap them and see what happens :)",
     "Play!"},
    {"One more thing",
     "Oh yeah.. and the gearbox is on the right, wouldn't wanna forget that. Remember to "
     "activate SPORT mode for maximum performance. And if you want to hear the engine, press "
     "the gas pedal while in N",
     "Next step?"},
    {"Let's go!", "Good Luck!", "Now Play!"},
}};

// The stages on a save that has never read the tutorial.
class FirstStageTutorialTest : public LevelFixture {
  protected:
    FirstStageTutorialTest() {
        registerDragStrip(world);
        registerCity(world);
        registerExplorationCity(world);
        registerOffRoadScene(world);
        // With the key gone it reads as 0, which counts as unread.
        world.keys().deleteKey(keys::StageFirst);
        world.keys().setString(keys::Player, "Dana");
        world.keys().setInt(keys::CityTrack, 1);
        world.keys().setInt(keys::City, 1);
    }
    bool pageShown() {
        // A page that is missing and one that is switched off, by itself or through a parent, both
        // count as not shown.
        GameObject* page = world.scene().findIncludingInactive("TutorialPage");
        return page && page->activeInHierarchy();
    }
    // A label of the page: "Title", "Body" or the button's "PageButton/Caption".
    std::string line(const std::string& name) {
        GameObject* label = world.scene().find("Tutorial")->findChild("TutorialPage/Card/" + name);
        // A missing label gives a text such as "(no Title)", so the comparison fails with its name
        // instead of dereferencing null.
        return label ? label->getComponent<Text>()->text : "(no " + name + ")";
    }
    // Until the page opens, half a second into the stage.
    void openThePage() {
        load(kExplorationCity, 0.3f);
        ASSERT_FALSE(pageShown());
        run(0.3f);
        ASSERT_TRUE(pageShown());
    }
};

TEST_F(FirstStageTutorialTest, EveryStageOpensItHalfASecondInAndFreezesTheLevel) {
    // No page is turned here, so StageFirst stays unset and each stage opens the tutorial afresh.
    for (const char* stage : {kDragScene, kCityScene, kExplorationCity, kOffRoadScene}) {
        SCOPED_TRACE(stage);
        // 0.46 s falls just short of the half second and the further 0.1 s makes 0.56, so the
        // opening is pinned between the two.
        load(stage, 0.46f);
        EXPECT_FALSE(pageShown());
        EXPECT_EQ(timeScale(), 1.0f);
        run(0.1f);
        ASSERT_TRUE(pageShown());
        EXPECT_EQ(line("Title"), "Hello, Dana!");
        EXPECT_EQ(timeScale(), 0.0f);
        EXPECT_EQ(volume(), 0.0f);
    }
}

TEST_F(FirstStageTutorialTest, ThePagesHoldTheLevelStillTillTheLastIsTurned) {
    openThePage();
    // Both are noted with the page already open, so they can be compared exactly later: at a time
    // scale of 0 neither may move at all.
    const float clock = world.scene().findComponent<BavarianCity>()->timer;
    const Vec3 parked = car->transform().position();
    holdGas();  // the page lies over the pedals
    run(2.0f);
    EXPECT_EQ(world.keys().getInt(keys::Acc), 0) << "the pedal never felt the finger";
    releaseGas();
    EXPECT_EQ(distance(car->transform().position(), parked), 0.0f);
    EXPECT_EQ(world.scene().findComponent<BavarianCity>()->timer, clock) << "the clock stands";
    for (const Page& page : kPages) {
        SCOPED_TRACE(page.title);
        ASSERT_TRUE(pageShown());
        EXPECT_EQ(line("Title"), page.title);
        EXPECT_EQ(line("Body"), page.text);
        EXPECT_EQ(
            world.scene().find("PageButton")->findChild("Caption")->getComponent<Text>()->text,
            page.button);
        EXPECT_EQ(timeScale(), 0.0f);
        // Checked before the tap, so the key must still be 0 while the eighth page is showing; the
        // tap on that page sets it.
        EXPECT_EQ(world.keys().getInt(keys::StageFirst), 0) << "read only at the last page";
        tap("PageButton");
    }
    EXPECT_FALSE(pageShown());
    EXPECT_EQ(world.keys().getInt(keys::StageFirst), 1);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(volume(), 1.0f);
    // The same press that did nothing under the page now has to move the car.
    holdGas();
    run(2.0f);
    EXPECT_GT(kph(), 10.0f) << "the level runs";
}

TEST_F(FirstStageTutorialTest, OnceReadItNeverComesBackButLeftUnreadItDoes) {
    openThePage();
    tap("PageButton");
    tap("PageButton");
    load(kOffRoadScene, 1.5f);  // left two pages in: the next stage starts the pages again
    ASSERT_TRUE(pageShown());
    for (int page = 0; page < Tutorial::kPageCount; ++page) tap("PageButton");
    // 1.5 s is three times the opening delay, so a page not shown by then is not merely late.
    for (const char* stage : {kOffRoadScene, kCityScene, kExplorationCity}) {
        SCOPED_TRACE(stage);
        load(stage, 1.5f);
        EXPECT_FALSE(pageShown());
        EXPECT_EQ(timeScale(), 1.0f);
    }
}

}  // namespace
