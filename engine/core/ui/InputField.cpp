/*
 * Holds the text and focus of an entry field. Typing, backspace and setText() all end in
 * changeTo(), which stays silent when nothing changed, and activate() and deactivate() keep the
 * field's focus in step with UiEvents.
 */
#include "engine/core/ui/InputField.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/core/ui/UiEvents.h"

namespace engine {

namespace {

// Walks a copy, since a listener may change the list while it runs.
void tell(const std::vector<InputField::Listener>& listeners, const std::string& text) {
    std::vector<InputField::Listener> copy = listeners;
    for (const auto& l : copy)
        if (l) l(text);
}

}  // namespace

std::string InputField::limited(std::string_view text) {
    std::string safe = utf8::sanitize(text);
    if (!utf8::isValid(text)) log().error("InputField: replaced bytes that are not UTF-8");
    // prefix() counts characters and its size in bytes is the cut, so no multi-byte character is
    // split.
    if (characterLimit > 0) safe.resize(utf8::prefix(safe, characterLimit).size());
    return safe;
}

void InputField::changeTo(std::string next) {
    if (next == text_) return;
    text_ = std::move(next);
    tell(onValueChanged, text_);
}

void InputField::setText(std::string_view text) {
    changeTo(limited(text));
}

void InputField::setTextWithoutNotify(std::string_view text) {
    text_ = limited(text);
}

void InputField::typeText(std::string_view utf8) {
    if (!focused_ || utf8.empty()) return;
    // The limit applies to the joined text, so typing into a full field gives the same string and
    // no notification.
    changeTo(limited(text_ + std::string(utf8)));
}

void InputField::backspace() {
    if (!focused_ || text_.empty()) return;
    std::string next = text_;
    utf8::popBack(next);
    changeTo(std::move(next));
}

void InputField::activate() {
    if (focused_ || !interactable() || !isActiveAndEnabled()) return;
    focused_ = true;
    if (auto* events = world().findService<UiEvents>()) events->focus(this);
}

void InputField::deactivate() {
    if (!focused_) return;
    // Cleared before anything else is called, so a nested deactivate() returns at once and
    // onEndEdit is not told twice.
    focused_ = false;
    if (auto* events = world().findService<UiEvents>()) events->unfocus(*this);
    tell(onEndEdit, text_);
}

void InputField::pressEnded(bool clicked) {
    if (clicked) activate();
}

void InputField::onDisable() {
    Selectable::onDisable();
    deactivate();
}

}  // namespace engine
