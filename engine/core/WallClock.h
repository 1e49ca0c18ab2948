#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class World;

// The date and time of day, for what the game measures in days (a daily reward, a reminder
// tomorrow) rather than in game time. The world's clock reads the system clock; tests set one
// of their own.
class WallClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~WallClock() = default;
    virtual TimePoint now() const { return std::chrono::system_clock::now(); }
};

// The world's clock; installs the system one when none is installed.
WallClock& wallClock(World& world);

// A UTC instant as ISO 8601 text to the second: "2026-11-01T10:00:00Z".
std::string formatUtc(WallClock::TimePoint instant);
// Reads back exactly that form; anything else (other zones, missing or extra characters, an
// impossible date or time) gives nothing.
std::optional<WallClock::TimePoint> parseUtc(std::string_view text);

}  // namespace engine
