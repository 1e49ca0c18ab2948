/*
 * Makes the menu's widgets from a few shared pieces, so that they keep one look. Builder creates
 * each object under its current parent, and under() gives a builder for the next level down;
 * widget and layer make the bare objects, and the other methods add images, text or buttons to
 * them. The free functions add animators, assemble modal cards and bind clicks. References
 * returned let the caller adjust a widget after its defaults are set.
 */
#include "scenes/prefabs/MenuStyle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "scenes/content/MenuPictures.h"

using engine::GameObject;
using engine::Vec2;
using uibuild::Place;

namespace menustyle {

namespace {
constexpr float kIconInset = 0.58f;  // of a round button's size
constexpr float kCaptionGap = 10.0f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kCardTitleTop = 22.0f;
// Narrow enough to leave the close key its corner on the narrowest card.
constexpr float kCardTitleWidth = 360.0f;
}  // namespace

GameObject& Builder::widget(const std::string& name, const Place& place) const {
    return uibuild::widget(scene_, *parent_, name, place);
}

GameObject& Builder::layer(const std::string& name) const {
    GameObject& o = scene_.createObject(name, parent_);
    o.addComponent<engine::RectTransform>().stretchToParent();
    return o;
}

engine::Image& Builder::plate(GameObject& o, const char* picture, engine::Color color) const {
    auto& image = o.addComponent<engine::Image>();
    image.sprite = picture;
    image.color = color;
    image.pictureSize = menupictures::kPlate;
    // Compared as text, since two char pointers to equal names may differ. Any name but Pill gets
    // the plate border, so a picture with other corners needs its own case here.
    image.sliceBorder = std::string_view(picture) == "Pill" ? menupictures::kPillBorder
                                                            : menupictures::kPlateBorder;
    return image;
}

engine::Image& Builder::panel(const std::string& name, const Place& place,
                              engine::Color color) const {
    return plate(widget(name, place), "PanelGlass", color);
}

engine::Image& Builder::icon(const std::string& name, const char* picture, const Place& place,
                             engine::Color color) const {
    auto& image = widget(name, place).addComponent<engine::Image>();
    image.sprite = picture;
    image.color = color;
    // Icons let touches through, so that a press on one reaches the button plate behind it.
    image.raycastTarget = false;
    return image;
}

engine::Image& Builder::picture(const std::string& name, const char* picture,
                                const Place& place) const {
    auto& image = icon(name, picture, place);
    // Undoes what icon has just set; a picture lying on a button has to switch this off again, as
    // the stage cards do.
    image.raycastTarget = true;
    return image;
}

engine::Text& Builder::label(const std::string& name, const std::string& text, const Place& place,
                             float size, engine::TextAnchor alignment) const {
    auto& t = widget(name, place).addComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.alignment = alignment;
    // Set from the size alone: 28 is bold and 20 is not. A caller wanting otherwise changes it on
    // the returned text.
    t.bold = size >= kBoldFrom;
    return t;
}

engine::Button& Builder::button(const std::string& name, const std::string& caption,
                                const Place& place, engine::Color color, const char* iconName,
                                float size) const {
    GameObject& o = widget(name, place);
    plate(o, "RoundPlate", color);
    Builder inside = under(o);
    // The icon is half the button's height. For a button of 320x76 it is 38, placed at 15 across
    // and 19 down; the caption starts at 58, is 320 - 38 - 30 = 252 wide and ends at 310. Nothing
    // is clamped, so the width must exceed half the height plus 30.
    float iconSize = place.size.y * 0.5f;
    if (iconName) {
        // The icon and the caption together, centred as one line.
        float captionWidth = place.size.x - iconSize - 3 * kCaptionGap;
        inside.icon("Icon", iconName,
                    {uibuild::kTopLeft,
                     {1.5f * kCaptionGap, (place.size.y - iconSize) / 2},
                     {iconSize, iconSize}});
        auto& t = inside.label(
            "Caption", caption,
            {uibuild::kTopLeft, {iconSize + 2 * kCaptionGap, 0}, {captionWidth, place.size.y}},
            size, engine::TextAnchor::MiddleCenter);
        t.wrap = false;
        t.bold = true;
    } else {
        uibuild::caption(scene_, o, caption, size).bold = true;
    }
    return o.addComponent<engine::Button>();
}

engine::Button& Builder::roundButton(const std::string& name, const char* iconName,
                                     const Place& place, engine::Color plateColor,
                                     engine::Color iconColor) const {
    GameObject& o = widget(name, place);
    plate(o, "Pill", plateColor);
    // The icon scales with the button: a 48 key shows one of about 27.8. Give a square place, as
    // the inset follows each side separately.
    Vec2 inset = place.size * kIconInset;
    under(o).icon("Icon", iconName, {uibuild::kCentre, {0, 0}, inset}, iconColor);
    return o.addComponent<engine::Button>();
}

engine::Animator& fadingPanel(GameObject& o, bool open) {
    auto& anim = o.addComponent<engine::Animator>();
    anim.motion = engine::PanelMotion::Fade;
    anim.duration = kFadeSeconds;
    // The flag is set before the jump, so the panel takes its first state at once instead of
    // fading into it.
    anim.setBool(engine::Animator::kDefaultFlag, open);
    anim.jumpToState();
    return anim;
}

// Unlike fadingPanel, this neither sets the flag nor jumps to a state; the caller does so if it
// needs a certain start.
engine::Animator& slidingPanel(GameObject& o, Vec2 offset) {
    auto& anim = o.addComponent<engine::Animator>();
    anim.motion = engine::PanelMotion::Slide;
    anim.duration = kSlideSeconds;
    anim.closedOffset = offset;
    return anim;
}

GameObject& modal(const Builder& ui, const std::string& name, Vec2 size, const std::string& title,
                  GameObject** root) {
    // The layer gets no animator here: a caller wanting the panel to open and close passes root
    // and puts fadingPanel on it.
    GameObject& dim = ui.layer(name);
    dim.addComponent<engine::Image>().color = kDim;
    Builder inside = ui.under(dim);
    auto& card = inside.panel(name + "Card", {uibuild::kCentre, {0, 0}, size});
    Builder onCard = ui.under(card.gameObject());
    auto& heading = onCard.label("Title", title,
                                 {uibuild::kTopCentre, {0, kCardTitleTop}, {kCardTitleWidth, 44}},
                                 kHeadingSize, engine::TextAnchor::MiddleCenter);
    heading.wrap = false;
    // The accent bar lies from 72 to 76, so a card's own contents must start below that; the daily
    // hint starts at 86.
    onCard.widget("Accent", {uibuild::kTopCentre, {0, kCardTitleTop + 50}, {64, 4}})
        .addComponent<engine::Image>()
        .color = kAccent;
    if (root) *root = &dim;
    return card.gameObject();
}

void onClick(engine::Button& button, std::function<void()> handler) {
    // Handlers add up: binding again keeps the earlier one, and both stay in the list.
    button.onClick.push_back(std::move(handler));
}

}  // namespace menustyle
