/*
 * Finds or installs the world's clock and converts instants to and from fixed-width UTC text.
 * Parsing checks the shape first, then reads the numbers by position, and finally formats the
 * result again to compare it with the input, so formatter and parser must keep the same form.
 */
#include "engine/core/WallClock.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <memory>

#include "engine/core/World.h"

namespace engine {

namespace {

constexpr std::string_view kUtcPattern = "YYYY-MM-DDThh:mm:ssZ";

// The digits of text[at, at + count) as a number, if they are all digits.
std::optional<int> digits(std::string_view text, size_t at, size_t count) {
    int value = 0;
    const char* first = text.data() + at;
    auto [end, error] = std::from_chars(first, first + count, value);
    if (error != std::errc() || end != first + count || *first == '-' || *first == '+')
        return std::nullopt;
    return value;
}

bool separatorsMatch(std::string_view text) {
    for (size_t i = 0; i < kUtcPattern.size(); ++i) {
        char p = kUtcPattern[i];
        // Letters in the pattern stand for digits, except the literal T and Z; '-' and ':' sort
        // below 'A' and so count as separators.
        bool field = p >= 'A' && p <= 'z' && p != 'T' && p != 'Z';
        if (field ? (text[i] < '0' || text[i] > '9') : text[i] != p) return false;
    }
    return true;
}

}  // namespace

WallClock& wallClock(World& world) {
    // The lookup goes by exact type, so a derived clock is found only when added as a WallClock.
    if (auto* clock = world.findService<WallClock>()) return *clock;
    return world.addService(std::make_unique<WallClock>());
}

std::string formatUtc(WallClock::TimePoint instant) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text.data();
}

std::optional<WallClock::TimePoint> parseUtc(std::string_view text) {
    // The length goes first because the separator check indexes the text by the pattern's length.
    if (text.size() != kUtcPattern.size() || !separatorsMatch(text)) return std::nullopt;
    std::tm utc{};
    auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    auto hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // tm counts years from 1900 and months from 0: 2026-11 becomes 126 and 10.
    utc.tm_year = *year - 1900;
    utc.tm_mon = *month - 1;
    utc.tm_mday = *day;
    utc.tm_hour = *hour;
    utc.tm_min = *minute;
    utc.tm_sec = *second;
    std::time_t seconds = timegm(&utc);
    WallClock::TimePoint instant = std::chrono::system_clock::from_time_t(seconds);
    // timegm carries 31 April into 1 May: a date that does not come back unchanged was not one.
    if (formatUtc(instant) != text) return std::nullopt;
    return instant;
}

}  // namespace engine
