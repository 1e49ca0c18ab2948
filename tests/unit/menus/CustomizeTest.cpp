/*
 * Works the customise panel of the menu scene with taps and typed text and checks what reaches the
 * key store. Name and plate wait for SaveButton, whereas units and steering are stored as soon as
 * their button is pressed. A chosen button is recognised by its colour, so the highlights are
 * compared as lists of booleans, one for each button.
 */
#include "engine/core/ui/Image.h"
#include "engine/core/ui/InputField.h"
#include "menus/Customize.h"
#include "state/Keys.h"
#include "unit/menus/MenuSceneFixture.h"

namespace {

constexpr const char* kCard = "Canvas/Customize/CustomizeCard/";

class CustomizeTest : public MenuSceneTest {
  protected:
    // The menu is already open when a test body starts. A key set there still shows up because the
    // panel takes its values when openPanel() opens it.
    CustomizeTest() {
        returningPlayer();
        openMenu();
    }
    Customize& panel() { return *menu().cs; }
    void openPanel() { press("Canvas/Menu/CustomizeButton"); }
    // Types into a field as a player does: a tap to focus it, then the keyboard's text.
    void type(const char* field, const std::string& typed) {
        tap(std::string(kCard) + field);
        world.service<engine::Input>().feed().text(typed);
        frames(1);
    }
    // The auto parameter lets one helper serve both the units and the steering buttons; a colour
    // other than exactly kChosen counts as not chosen.
    std::vector<bool> green(const auto& buttons) {
        std::vector<bool> out;
        for (auto* image : buttons) out.push_back(image->color == Customize::kChosen);
        return out;
    }
};

TEST_F(CustomizeTest, AFreshSaveShowsEmptyFieldsMetricAndTheFirstSteering) {
    openPanel();
    EXPECT_TRUE(shown("Canvas/Customize"));
    EXPECT_EQ(panel().Name->text(), "");
    EXPECT_EQ(panel().Plate->text(), "");
    EXPECT_EQ(green(panel().Metrics), (std::vector<bool>{true, false}));
    EXPECT_EQ(green(panel().Steering), (std::vector<bool>{true, false, false}));
}

TEST_F(CustomizeTest, SavingStoresNameAndPlateAndTheTitleReadsTheName) {
    openPanel();
    type("NameField", "Dana");
    type("PlateField", "RG 2024");
    press(std::string(kCard) + "SaveButton");
    EXPECT_EQ(keys().getString(keys::Player), "Dana");
    EXPECT_EQ(keys().getString(keys::Plate), "RG 2024");
    EXPECT_FALSE(shown("Canvas/Customize"));
    EXPECT_EQ(text("Canvas/Menu/Title"), "Dana's Garage");
}

TEST_F(CustomizeTest, NameAndPlateStopAtTheirLengthsAndKeepOnlyPrintableText) {
    openPanel();
    type("NameField", "Maximilian-Alexander von Hohenzollern");
    // The tab takes up none of the nine places: M, A, B, a space and 12345 fill them, and 678 is
    // cut.
    type("PlateField", "M\tAB 12345678");
    press(std::string(kCard) + "SaveButton");
    EXPECT_EQ(keys().getString(keys::Player), "Maximilian-Alexa");  // 16 characters
    EXPECT_EQ(keys().getString(keys::Plate), "MAB 12345");          // 9, without the tab
    // Characters, not bytes: sixteen letters of two bytes each fit.
    openPanel();
    // Seventeen letters go in and the last is cut. The 16 kept take 32 bytes, so a limit counted
    // in bytes would have stopped after eight.
    panel().Name->setText("ÄÖÜäöüßÄÖÜäöüßÄÖÜ");
    press(std::string(kCard) + "SaveButton");
    EXPECT_EQ(keys().getString(keys::Player), "ÄÖÜäöüßÄÖÜäöüßÄÖ");
}

TEST_F(CustomizeTest, UnitsAndSteeringApplyAtOnceWithoutSaving) {
    // A name stored beforehand shows that closing the panel drops the typed text and leaves the
    // old value alone.
    keys().setString(keys::Player, "Kept");
    openPanel();
    type("NameField", "Changed");
    press(std::string(kCard) + "Units1");
    press(std::string(kCard) + "Steering2");
    EXPECT_EQ(green(panel().Metrics), (std::vector<bool>{false, true}));
    EXPECT_EQ(green(panel().Steering), (std::vector<bool>{false, false, true}));
    press(std::string(kCard) + "CloseButton");
    EXPECT_EQ(keys().getInt(keys::Metrics), 1);
    EXPECT_EQ(keys().getInt(keys::Steering), 2);
    EXPECT_EQ(keys().getString(keys::Player), "Kept");
    EXPECT_TRUE(shown("Canvas/Menu/PlayButton"));
}

TEST_F(CustomizeTest, ASteeringValueTheGameNeverWroteHighlightsTilt) {
    // The three buttons stand for 0 to 2. A value of 5 lies beyond them and still lights the last
    // one, so the row is not left without a highlight.
    keys().setInt(keys::Steering, 5);
    openPanel();
    EXPECT_EQ(green(panel().Steering), (std::vector<bool>{false, false, true}));
}

}  // namespace
