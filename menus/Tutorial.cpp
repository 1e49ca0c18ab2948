/*
 * Runs the first-visit help in one of two modes chosen by menu. In the main menu, start does all
 * the work. In a level, a short delay sets startTutNow, and from then on update redraws the page
 * of the current step each frame. The button only raises step, and the next frame shows the new
 * page or, past the last one, ends the tutorial.
 */
#include "menus/Tutorial.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioOutput.h"
#include "engine/core/ui/Text.h"
#include "menus/MainMenu.h"
#include "state/Keys.h"

namespace {

struct Page {
    std::string_view title, text, button;
};
// Page 0's title greets the player by name.
constexpr std::array<Page, Tutorial::kPageCount> kPages{{
    {"", "Let's get started with a basic tutorial.", "Let's go!"},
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

void show(engine::GameObject* object, bool visible) {
    if (object) object->setActive(visible);
}

void write(engine::Text* label, std::string_view text) {
    if (label) label->text = text;
}

}  // namespace

void Tutorial::start() {
    if (menu == kMainMenu) {
        if (keys().getInt(keys::MainMFirst) != 0) {
            gameObject().setActive(false);
            return;
        }
        if (mm) mm->EnterExitCustomize();
        // Stored as soon as the panel is opened, so later visits switch this object off instead.
        keys().setInt(keys::MainMFirst, 1);
    } else if (menu == kLevel) {
        if (keys().getInt(keys::StageFirst) != 0) {
            gameObject().setActive(false);
            return;
        }
        show(btn, false);
        // The delay runs in game time, so it has to end before TutorialSet stops the clock.
        startSequence(showFirstPage());
    }
}

engine::Sequence Tutorial::showFirstPage() {
    co_await engine::WaitSeconds{kFirstPageDelay};
    startTutNow = true;
    show(btn, true);
}

void Tutorial::update() {
    TutorialSet();
}

void Tutorial::TutorialSet() {
    if (menu != kLevel) return;
    if (!startTutNow) {
        show(menuBg, false);
        return;
    }
    show(menuBg, true);
    // Set again in each frame while pages are shown, so the level stays still and silent until
    // finish restores both.
    world().time().timeScale = 0.0f;
    engine::AudioOutput::of(world()).setListenerVolume(0.0f);
    // Steps 0 to 7 show a page; the press on page 7 makes step 8, which ends the tutorial.
    if (step >= 0 && step < kPageCount) showPage();
    if (step == kPageCount) finish();
}

void Tutorial::showPage() {
    const Page& page = kPages[step];
    write(title,
          step == 0 ? "Hello, " + keys().getString(keys::Player) + "!" : std::string(page.title));
    write(textBody, page.text);
    write(textButton, page.button);
}

// Stores StageFirst only here, so a tutorial left halfway starts again in the next level.
void Tutorial::finish() {
    startTutNow = false;
    keys().setInt(keys::StageFirst, 1);
    world().time().timeScale = 1.0f;
    engine::AudioOutput::of(world()).setListenerVolume(1.0f);
    gameObject().setActive(false);
}

void Tutorial::ButtonPress() {
    ++step;
}
