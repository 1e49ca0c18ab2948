#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ui/Selectable.h"
#include "engine/core/ui/TextAnchor.h"

namespace engine {

// A one-line text entry. A tap focuses it; typed text is appended, Backspace removes the last
// character, Return (or a tap elsewhere) ends the edit. Text is always valid UTF-8 without
// control characters, and the character limit counts characters (code points), not bytes.
class InputField : public Selectable {
  public:
    using Listener = std::function<void(const std::string&)>;

    int characterLimit = 0;  // 0 for no limit
    std::string placeholder;
    float fontSize = 24.0f;  // reference units
    Color textColor = Color::black();
    Color placeholderColor{0.5f, 0.5f, 0.5f, 1.0f};
    TextAnchor alignment = TextAnchor::MiddleLeft;

    std::vector<Listener> onValueChanged;
    std::vector<Listener> onEndEdit;

    const std::string& text() const { return text_; }
    // Replaces the text (made safe and cut to the limit) and tells onValueChanged if it changed.
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);

    bool isFocused() const { return focused_; }
    void activate();
    // Ends the edit: onEndEdit hears the text.
    void deactivate();

    // Keyboard input while focused.
    void typeText(std::string_view utf8);
    void backspace();

    void onDisable() override;

  protected:
    void pressEnded(bool clicked) override;

  private:
    std::string limited(std::string_view text);
    void changeTo(std::string next);

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
