/*
 * Takes a text field through focus, typing and the end of an edit, and checks the text and the
 * callbacks. A tap gives the field the focus, text from feed then reaches it in the next frame(),
 * and the edit ends with Return, a tap elsewhere, another field or hiding. Changes and finished
 * edits are collected in two lists, so tests can check how often a callback ran as well as its
 * value.
 */
#include "engine/core/Utf8.h"
#include "engine/core/ui/InputField.h"
#include "unit/ui/UiFixture.h"

namespace uitest {
namespace {

class InputFieldTest : public UiFixture {
  protected:
    InputFieldTest()
        : field(widget("name", {0, 0}, {100, 100}, {400, 60}).addComponent<InputField>()) {
        field.onValueChanged.push_back([this](const std::string& t) { changes.push_back(t); });
        field.onEndEdit.push_back([this](const std::string& t) { ended.push_back(t); });
    }
    // Down and up go in separate frames, as with a real finger. The field spans x 100-500 and y
    // 100-160, so (200, 130) hits it.
    void tap(Vec2 at) {
        feed.touchDown(0, at);
        frame();
        feed.touchUp(0, at);
        frame();
    }
    void type(const std::string& text) {
        feed.text(text);
        frame();
    }
    InputField& field;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TapFocusesTypingAppendsReturnEnds) {
    type("ignored");
    EXPECT_EQ(field.text(), "") << "no typing into a field that is not focused";
    tap({200, 130});
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(input.textInputWanted()) << "the platform shows its keyboard";
    type("Ann");
    type("a");
    EXPECT_EQ(field.text(), "Anna");
    // The callback gets the whole text after each change, not just the piece typed.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ann", "Anna"}));
    feed.keyDown(KeyCode::Return);
    frame();
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Anna"}));
    // The keyboard request is checked after one more frame, while the focus was gone in the frame
    // of the key.
    frame();
    EXPECT_FALSE(input.textInputWanted());
}

TEST_F(InputFieldTest, TapElsewhereEndsTheEdit) {
    tap({200, 130});
    type("Bo");
    // This point holds no widget, so a tap on empty space is enough to end the edit.
    tap({900, 600});
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Bo"}));
}

// "Grüße!" is 6 characters but 8 bytes; a limit of 5 keeps "Grüße", which takes 7 bytes. Cutting
// by bytes would lose letters or split one.
TEST_F(InputFieldTest, LimitCountsCharactersNotBytes) {
    struct Case {
        int limit;
        std::string typed, kept;
    } cases[] = {
        {5, "Grüße!", "Grüße"}, {5, "こんにちは世界", "こんにちは"},
        {3, "Ωμέγα", "Ωμέ"},    {2, "🚗🏁🏆", "🚗🏁"},
        {4, "ab", "ab"},
    };
    // One tap serves all cases, since clearing the text below leaves the focus in place.
    tap({200, 130});
    for (const Case& c : cases) {
        field.setTextWithoutNotify("");
        field.characterLimit = c.limit;
        type(c.typed);
        EXPECT_EQ(field.text(), c.kept) << c.typed;
        type("x");
        // Of these cases just "ab" with limit 4 has room left, so it alone becomes "abx".
        bool full = utf8::length(c.kept) == static_cast<size_t>(c.limit);
        EXPECT_EQ(field.text(), full ? c.kept : c.kept + "x") << "a full field takes no more";
    }
}

TEST_F(InputFieldTest, LongTextWithoutLimitIsKeptWhole) {
    std::string longText;
    // 5000 x 13 bytes make 65,000 bytes arriving as a single text event.
    for (int i = 0; i < 5000; ++i) longText += "Дорога ";
    tap({200, 130});
    type(longText);
    EXPECT_EQ(field.text(), longText);
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharacters) {
    tap({200, 130});
    type("a🚗é");
    feed.keyDown(KeyCode::Backspace);
    frame();
    EXPECT_EQ(field.text(), "a🚗");
    // Three repeats in one frame for the two characters left: the first takes all four bytes of
    // the emoji, the last finds nothing to remove.
    feed.keyDown(KeyCode::Backspace, true);
    feed.keyDown(KeyCode::Backspace, true);
    feed.keyDown(KeyCode::Backspace, true);
    frame();
    EXPECT_EQ(field.text(), "") << "held backspace repeats and stops at empty";
}

TEST_F(InputFieldTest, BrokenBytesAndControlCharactersAreMadeSafe) {
    tap({200, 130});
    // A two-byte lead without its second byte, three control characters, then half of a four-byte
    // character. The three broken bytes turn into one U+FFFD each, and the control characters are
    // dropped.
    type(std::string("ok\xC3") + "\n\t\x7F" + "\xF0\x9F" + "!");
    EXPECT_EQ(field.text(), "ok\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD!");
    EXPECT_TRUE(utf8::isValid(field.text()));
    EXPECT_TRUE(world.log().contains("InputField: replaced bytes that are not UTF-8"));
}

TEST_F(InputFieldTest, SetTextAppliesTheLimitAndTellsOnlyOfChanges) {
    field.characterLimit = 3;
    field.setText("Zoë and more");
    // The first call was already cut to "Zoë", so this one changes nothing and stays silent.
    field.setText("Zoë");
    EXPECT_EQ(field.text(), "Zoë");
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë"}));
}

TEST_F(InputFieldTest, HiddenFieldIsNotFocusedAndHidingEndsTheEdit) {
    field.gameObject().setActive(false);
    tap({200, 130});
    EXPECT_FALSE(field.isFocused());
    field.gameObject().setActive(true);
    tap({200, 130});
    type("Cy");
    // The edit ends inside setActive, with no frame in between, and the event system must drop its
    // pointer to the field too.
    field.gameObject().setActive(false);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Cy"}));
    EXPECT_EQ(events.focusedField(), nullptr);
}

TEST_F(InputFieldTest, FocusingAnotherFieldEndsTheFirst) {
    auto& other = widget("other", {0, 0}, {100, 300}, {400, 60}).addComponent<InputField>();
    tap({200, 130});
    tap({200, 330});
    EXPECT_FALSE(field.isFocused());
    EXPECT_TRUE(other.isFocused());
    // The first edit is reported although nothing was typed.
    EXPECT_EQ(ended.size(), 1u);
    type("x");
    EXPECT_EQ(other.text(), "x");
    EXPECT_EQ(field.text(), "");
}

}  // namespace
}  // namespace uitest
