/*
 * Checks that UTC instants and their text convert into each other without loss, and that parsing
 * gives an empty result for text that strays from that form or names an impossible date or time.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/WallClock.h"

namespace {

using engine::formatUtc;
using engine::parseUtc;

TEST(WallClockTest, InstantsGoToTextAndBackExactly) {
    for (const char* text :
         {"2026-11-01T10:00:00Z", "2000-02-29T23:59:59Z", "1999-12-31T00:00:00Z"}) {
        auto instant = parseUtc(text);
        ASSERT_TRUE(instant) << text;
        EXPECT_EQ(formatUtc(*instant), text);
    }
    // The clock may tick finer than the text can show, so now is cut to whole seconds or the
    // comparison could fail.
    auto now = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    EXPECT_EQ(parseUtc(formatUtc(now)), now);
}

TEST(WallClockTest, TextThatIsNotExactlyAUtcInstantReadsAsNothing) {
    for (const char* text :
         {"", "yesterday", "2026-11-01 10:00:00", "2026-11-01T10:00:00",
          "2026-11-01T10:00:00+01:00", "2026-11-01T10:00:00Z ", "2026-13-01T10:00:00Z",
          "2026-04-31T10:00:00Z", "2026-11-01T24:00:00Z", "2026-11-0-T10:00:00Z",
          "2026-11-01T10:00:-1Z", "+026-11-01T10:00:00Z"})
        EXPECT_FALSE(parseUtc(text)) << text;
}

}  // namespace
