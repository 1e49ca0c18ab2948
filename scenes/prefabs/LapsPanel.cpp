/*
 * Lays out the track race's laps entry on a canvas of its own and returns pointers to the parts a
 * race controller works with. Everything hangs under that canvas, so switching the canvas on or
 * off switches the whole entry. Only the layout is done here: the button gets no click handler and
 * the typed text is not checked, which is left to the holder of the returned pointers.
 */
#include "scenes/prefabs/LapsPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/InputField.h"
#include "engine/core/ui/Text.h"
#include "scenes/prefabs/UiBuild.h"

using engine::GameObject;
using engine::Vec2;
using uibuild::widget;

namespace {

// Over the dashboard and the driving controls, under the level's menus.
constexpr int kPanelOrder = 4;
constexpr Vec2 kPanelSize{460.0f, 330.0f};
constexpr float kPad = 20.0f;
constexpr engine::Color kPanelColour{0.06f, 0.07f, 0.1f, 0.92f};
constexpr engine::Color kButtonColour{0.85f, 0.35f, 0.08f, 1.0f};
constexpr engine::Color kEntryColour{0.97f, 0.97f, 0.95f, 1.0f};
constexpr engine::Color kInk{0.06f, 0.06f, 0.08f, 1.0f};
constexpr engine::Color kWarning{1.0f, 0.45f, 0.35f, 1.0f};
// Room for a refused "100" to be seen as typed.
constexpr int kEntryCharacters = 4;

// Adds one centred row whose top lies y below the panel's top edge. Its width is the panel's less
// a pad on both sides, 460 - 2 * 20 = 420.
engine::Text& line(engine::Scene& scene, GameObject& panel, const char* name, float y, float height,
                   float size, const std::string& text) {
    GameObject& o = widget(scene, panel, name, uibuild::kTopCentre, {0.0f, y},
                           {kPanelSize.x - 2 * kPad, height});
    auto& label = uibuild::caption(scene, o, text, size);
    return label;
}

}  // namespace

LapsPanel buildLapsPanel(engine::Scene& scene) {
    LapsPanel p;
    GameObject& canvas = scene.createObject("LapsEntry");
    canvas.addComponent<engine::Canvas>().sortingOrder = kPanelOrder;
    p.panel = &canvas;
    GameObject& panel =
        widget(scene, canvas, "RaceStart", uibuild::kCentre, {0.0f, 0.0f}, kPanelSize);
    panel.addComponent<engine::Image>().color = kPanelColour;  // takes the touches round it
    line(scene, panel, "Title", kPad, 50.0f, 38.0f, "TRACK RACE");
    line(scene, panel, "Question", 80.0f, 34.0f, 24.0f, "How many laps?");

    GameObject& entry =
        widget(scene, panel, "LapsInput", uibuild::kTopCentre, {0.0f, 122.0f}, {160.0f, 58.0f});
    entry.addComponent<engine::Image>().color = kEntryColour;
    p.input = &entry.addComponent<engine::InputField>();
    p.input->characterLimit = kEntryCharacters;
    // Built first, then moved in: assigning the short literal trips a false -Wrestrict in GCC 12.
    p.input->placeholder = std::string("1");
    p.input->textColor = kInk;
    p.input->fontSize = 30.0f;
    p.input->alignment = engine::TextAnchor::MiddleCenter;

    // Starts empty and is kept in the result so a reason can be written later. It spans 188 to
    // 218, between the entry's end at 180 and the button's top at 330 - 20 - 56 = 254.
    p.message = &line(scene, panel, "LapsMessage", 188.0f, 30.0f, 20.0f, "");
    p.message->color = kWarning;

    GameObject& race =
        widget(scene, panel, "Race", uibuild::kBottomCentre, {0.0f, -kPad}, {200.0f, 56.0f});
    race.addComponent<engine::Image>().color = kButtonColour;
    uibuild::caption(scene, race, "RACE", 22.0f);
    p.race = &race.addComponent<engine::Button>();
    // Hides the canvas, not the inner panel, so p.panel is the object to activate.
    canvas.setActive(false);
    return p;
}
