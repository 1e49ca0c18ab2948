/*
 * Builds the card where the driver's name, number plate, units and steering are set, and wires it
 * to a Customize component. The component and its fade go on the modal's root, the widgets on the
 * card inside it. The component is made before the widgets because their click handlers call it,
 * and it in turn keeps pointers to the fields and choice plates. The widget names are a contract
 * with arrangeCustomize, which finds them by path, so a rename has to be made in both places.
 */
#include "scenes/prefabs/MenuCustomize.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/InputField.h"
#include "engine/core/ui/Text.h"
#include "menus/Customize.h"
#include "menus/MainMenu.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using namespace menustyle;
using uibuild::kBottomCentre;
using uibuild::kTopLeft;

namespace {

// The content keeps 48 units free on both sides: the plate field starts at 48 + 440 = 488, is 264
// wide and so ends at 752, which is 800 - 48.
constexpr Vec2 kCard{800.0f, 560.0f};
constexpr float kColumn = 48.0f;  // left edge of the card's content
constexpr float kFieldsTop = 100.0f;
constexpr engine::Color kPlateWhite{0.97f, 0.97f, 0.95f, 1.0f};
constexpr engine::Color kPlateBlue{0.0f, 0.2f, 0.6f, 1.0f};
constexpr engine::Color kFieldInk{0.06f, 0.06f, 0.08f, 1.0f};

// Puts the caption at `at` and the input box 28 units lower, so the pair is 28 + 58 = 86 units
// high. The caption is named after the box with "Caption" added, which is how the layout pairs
// them up.
engine::InputField& field(const Builder& card, const std::string& name, const std::string& caption,
                          Vec2 at, float width, int limit, const std::string& placeholder) {
    card.label(name + "Caption", caption, {kTopLeft, at, {width, 24}}, kSmallSize).color = kMuted;
    GameObject& box = card.widget(name, {kTopLeft, at + Vec2{0, 28}, {width, 58}});
    card.plate(box, "RoundPlate", kPlateWhite);
    auto& input = box.addComponent<engine::InputField>();
    input.characterLimit = limit;
    input.placeholder = placeholder;
    input.textColor = kFieldInk;
    input.fontSize = 26.0f;
    return input;
}

// The unit or steering choices: plates the panel colours green (chosen) or white, each with
// dark type and an icon.
engine::Image& choice(const Builder& card, const std::string& name, const std::string& caption,
                      const char* iconName, Vec2 at, Vec2 size, std::function<void()> pick) {
    GameObject& o = card.widget(name, {kTopLeft, at, size});
    auto& plate = card.plate(o, "RoundPlate", engine::Color::white());
    Builder inside = card.under(o);
    float text = 10.0f;
    // An icon 36 wide from x = 12 ends at 48, so the caption starts at 54; without one it starts
    // at 10 and is centred. A steering key 220 wide leaves its caption 220 - 54 - 8 = 158 units.
    if (iconName) {
        inside.icon("Icon", iconName, {kTopLeft, {12, (size.y - 36) / 2}, {36, 36}}, kFieldInk);
        text = 54.0f;
    }
    auto& label =
        inside.label("Caption", caption, {kTopLeft, {text, 0}, {size.x - text - 8, size.y}},
                     kBodySize, iconName ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter);
    label.color = kFieldInk;
    label.wrap = false;
    onClick(o.addComponent<engine::Button>(), std::move(pick));
    return plate;
}

}  // namespace

Customize& buildMenuCustomize(const Builder& ui, MainMenu& menu, PressSound& press) {
    GameObject* root = nullptr;
    GameObject& cardObject = modal(ui, "Customize", kCard, "CUSTOMISE", &root);
    auto& custom = root->addComponent<Customize>();
    custom.anim = &fadingPanel(*root);
    custom.mm = &menu;
    custom.press = &press;
    Builder card = ui.under(cardObject);

    custom.Name = &field(card, "NameField", "DRIVER NAME", {kColumn, kFieldsTop}, 400,
                         Customize::kNameLimit, "Your name");
    custom.Plate = &field(card, "PlateField", "NUMBER PLATE", {kColumn + 440, kFieldsTop}, 264,
                          Customize::kPlateLimit, "RG 2024");
    custom.Plate->alignment = TextAnchor::MiddleCenter;
    // The blue band of a European plate at the field's left end.
    card.under(custom.Plate->gameObject())
        .icon("Band", "RoundPlate", {kTopLeft, {0, 0}, {26, 58}}, kPlateBlue);

    float unitsTop = kFieldsTop + 120;
    card.label("UnitsCaption", "UNITS", {kTopLeft, {kColumn, unitsTop}, {300, 24}}, kSmallSize)
        .color = kMuted;
    const std::array<const char*, 2> units{"KM/H  \u00B7  KG", "MPH  \u00B7  LB"};
    // `i` is captured by value because the click comes after the loop has ended. It is both the
    // index in Metrics and the value given to SetMetrics, so reordering `units` changes what a key
    // selects.
    for (int i = 0; i < 2; ++i)
        custom.Metrics[i] = &choice(card, std::string("Units") + std::to_string(i), units[i],
                                    nullptr, {kColumn + i * 230.0f, unitsTop + 28}, {214, 56},
                                    [&custom, i] { custom.SetMetrics(i); });

    // With unitsTop at 220 the steering caption is at 330 and its keys run from 358 to 418. Keys
    // 220 wide in steps of 236 leave 16 units between them.
    float steeringTop = unitsTop + 110;
    card.label("SteeringCaption", "STEERING", {kTopLeft, {kColumn, steeringTop}, {300, 24}},
               kSmallSize)
        .color = kMuted;
    const std::array<const char*, 3> methods{"BUTTONS", "WHEEL", "TILT"};
    const std::array<const char*, 3> icons{"IconArrows", "IconSteer", "IconTilt"};
    for (int i = 0; i < 3; ++i)
        custom.Steering[i] = &choice(card, std::string("Steering") + std::to_string(i), methods[i],
                                     icons[i], {kColumn + i * 236.0f, steeringTop + 28}, {220, 60},
                                     [&custom, i] { custom.SetSteering(i); });

    auto& save = card.button("SaveButton", "SAVE", {kBottomCentre, {0, -32}, {260, 72}}, kAccent,
                             "IconCheck", 26.0f);
    onClick(save, [&custom] { custom.SaveCustom(); });
    // Leaving without saving keeps the stored name and plate.
    auto& close = card.roundButton("CloseButton", "IconClose",
                                   {uibuild::kTopRight, {-16, 16}, {48, 48}}, kGlassLight);
    onClick(close, [&menu] { menu.EnterExitCustomize(); });
    return custom;
}
