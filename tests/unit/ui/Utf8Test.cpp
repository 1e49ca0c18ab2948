/*
 * Checks UTF-8 helpers that clean text and that count, cut and remove whole code points, with
 * broken input written as raw bytes.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf8.h"

using namespace engine;

namespace {

const std::string kBad = "\xEF\xBF\xBD";  // U+FFFD

TEST(Utf8, SanitizeReplacesWhatIsNotUtf8) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain", "plain"},
        {"Grüße 🚗", "Grüße 🚗"},
        {"\xC3", kBad},                                   // cut off
        {"\xC0\xAF", kBad + kBad},                        // overlong '/'
        {"\xED\xA0\x80", kBad + kBad + kBad},             // a surrogate
        {"\xF4\x90\x80\x80", kBad + kBad + kBad + kBad},  // past U+10FFFF
        {"a\xFFz", "a" + kBad + "z"},
        {"tab\there\n", "tabhere"},  // controls dropped
        {"\xC2\x85x", "x"},          // a C1 control
    };
    // Each rejected byte gets its own replacement mark, so a three-byte surrogate yields three.
    for (const Case& c : cases) EXPECT_EQ(utf8::sanitize(c.in), c.out) << c.in;
    EXPECT_EQ(utf8::sanitize("a\nb", true), "a\nb");
}

TEST(Utf8, CountsCutsAndPopsCodePoints) {
    // Five characters of three bytes each: a byte count would give 15.
    EXPECT_EQ(utf8::length("こんにちは"), 5u);
    EXPECT_EQ(utf8::length("🚗x"), 2u);
    EXPECT_EQ(utf8::prefix("こんにちは", 2), "こん");
    EXPECT_EQ(utf8::prefix("ab", 5), "ab");
    EXPECT_EQ(utf8::prefix("ab", 0), "");
    std::string s = "é🚗";
    utf8::popBack(s);
    EXPECT_EQ(s, "é");
    utf8::popBack(s);
    // The string is already empty here, and a further pop must leave it so.
    utf8::popBack(s);
    EXPECT_EQ(s, "");
}

}  // namespace
