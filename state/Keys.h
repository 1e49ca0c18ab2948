#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Every key of the key store, named once. Components share state only through these keys;
// each reader reads a key whenever it needs it.
//
// Plain keys are std::string_view constants named after the key itself (keys::Coins is "Coins").
// Per-car keys append the car index in decimal to a stem (keys::carHP(3) is "CarHP3"); they are
// composed into a small buffer on the stack, so the drive model can compose them every step
// without touching the heap. The application's version text is a key too; it is not a constant.
namespace keys {

// ---- Progress, settings and choices (persistent) ----
inline constexpr std::string_view Start = "Start";            // int: 1 once the first run is done
inline constexpr std::string_view Coins = "Coins";            // int
inline constexpr std::string_view XP = "XP";                  // float: 100 is one level
inline constexpr std::string_view Level = "Level";            // int: levels gained, from 0
inline constexpr std::string_view Player = "Player";          // string: the player's name
inline constexpr std::string_view Plate = "Plate";            // string: number-plate text
inline constexpr std::string_view Sticker = "Sticker";        // string
inline constexpr std::string_view Metrics = "Metrics";        // int: 0 metric, 1 imperial
inline constexpr std::string_view Steering = "Steering";      // int: 0, 1 on-screen sets, 2 tilt
inline constexpr std::string_view Music = "Music";            // int: 1 menu music muted
inline constexpr std::string_view Tutbubble = "Tutbubble";    // int: 1 once the hint was closed
inline constexpr std::string_view Streak = "Streak";          // int: days claimed in this cycle
inline constexpr std::string_view streakDate = "streakDate";  // string: last daily claim
inline constexpr std::string_view MainMFirst = "MainMFirst";  // int: 1 once the menu was seen
inline constexpr std::string_view StageFirst = "StageFirst";  // int: 1 once the tutorial was read
inline constexpr std::string_view Car = "Car";                // int: the player's car index
inline constexpr std::string_view OpCar = "OpCar";            // int: the opponent's car index
inline constexpr std::string_view CityTrack = "CityTrack";    // int: chosen stage
inline constexpr std::string_view City = "City";              // int: chosen mission

// ---- Driving blackboard (reset when a level starts) ----
inline constexpr std::string_view Acc = "Acc";                    // int: 1, -1 or 0
inline constexpr std::string_view Brk = "Brk";                    // int: 1 brake held
inline constexpr std::string_view HandB = "HandB";                // int: 1 handbrake held
inline constexpr std::string_view Neutral = "Neutral";            // int
inline constexpr std::string_view NeutralRev = "NeutralRev";      // int: one free-rev request
inline constexpr std::string_view Drive = "Drive";                // int: 1 drive, 0 reverse, 2 N
inline constexpr std::string_view ReverseL = "ReverseL";          // int: reversing lamps
inline constexpr std::string_view Sport = "Sport";                // int: 1 sport mode
inline constexpr std::string_view CruiseC = "CruiseC";            // int: 1 cruise engaged
inline constexpr std::string_view CruiseCSpeed = "CruiseCSpeed";  // float: m/s
inline constexpr std::string_view CarSpeed = "CarSpeed";          // float: m/s
inline constexpr std::string_view Revs = "Revs";                  // float: 0 to 1
inline constexpr std::string_view Gear = "Gear";                  // int: from 0
inline constexpr std::string_view NoOfGears = "NoOfGears";        // int
inline constexpr std::string_view Fuel = "Fuel";                  // int: 1 fuel in the tank
inline constexpr std::string_view FuelLeft = "FuelLeft";          // float: litres
inline constexpr std::string_view Consumption = "Consumption";    // float: litres used
inline constexpr std::string_view BrkFade = "BrkFade";            // float: 0 cold, 1 faded
inline constexpr std::string_view RideH = "RideH";                // int: 0 none, 1 down, 2 up
inline constexpr std::string_view AirDone = "AirDone";            // int
inline constexpr std::string_view DayTime = "DayTime";            // int: running lamps
inline constexpr std::string_view LowBeam = "LowBeam";            // int
inline constexpr std::string_view HighBeam = "HighBeam";          // int
inline constexpr std::string_view Hazards = "Hazards";            // int

// ---- Instruments and camera ----
inline constexpr std::string_view tach = "tach";                      // int: dashboard layout
inline constexpr std::string_view tachInside = "tachInside";          // int: interior view
inline constexpr std::string_view Touch = "Touch";                    // int
inline constexpr std::string_view CamTouched = "CamTouched";          // int
inline constexpr std::string_view CamRes = "CamRes";                  // int
inline constexpr std::string_view TimeOfDay = "TimeOfDay";            // float: hours
inline constexpr std::string_view MinutesOfDay = "MinutesOfDay";      // float: minutes
inline constexpr std::string_view CarCurrentCons = "CarCurrentCons";  // float: l/100km
inline constexpr std::string_view CurrentAverageSpeed = "CurrentAverageSpeed";  // float: km/h

// ---- Missions (per run) ----
inline constexpr std::string_view Find = "Find";                        // int: balls collected
inline constexpr std::string_view Penalty = "Penalty";                  // float
inline constexpr std::string_view TrackLap = "TrackLap";                // int
inline constexpr std::string_view Chackpoint = "Chackpoint";            // int
inline constexpr std::string_view RaceStart = "RaceStart";              // int
inline constexpr std::string_view CityExplored = "CityExplored";        // float
inline constexpr std::string_view SpeedCam = "SpeedCam";                // int
inline constexpr std::string_view DragStart = "DragStart";              // int: 0, 1, 2
inline constexpr std::string_view Dq = "Dq";                            // int: false start
inline constexpr std::string_view Win = "Win";                          // int: 0, 1, 2
inline constexpr std::string_view DragTimer = "DragTimer";              // float: seconds
inline constexpr std::string_view DragTimerPlayer = "DragTimerPlayer";  // float
inline constexpr std::string_view DragTimerOp = "DragTimerOp";          // float

// ---- Composed keys ----

// The stem of a composed key. Only compile-time texts are stems, and a stem too long for
// ComposedKey does not compile.
class Stem {
  public:
    static constexpr std::size_t kMaxLength = 15;
    consteval Stem(const char* text) : text_(text) {
        if (text_.size() > kMaxLength) throw "key stem too long";
    }
    constexpr std::string_view text() const { return text_; }

  private:
    std::string_view text_;
};

// A key composed of stems and decimal indexes, held in a fixed buffer.
// Converts to std::string_view; the view lives as long as the ComposedKey.
class ComposedKey {
  public:
    // Two stems and two indexes of any 32-bit value, each at most 11 characters ("-2147483648").
    static constexpr std::size_t kCapacity = 2 * Stem::kMaxLength + 2 * 11;

    ComposedKey(Stem stem, std::int32_t index) { append(stem).append(index); }
    ComposedKey(Stem first, std::int32_t n, Stem second, std::int32_t i) {
        append(first).append(n).append(second).append(i);
    }

    std::string_view view() const { return {text_.data(), size_}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    friend bool operator==(const ComposedKey& a, std::string_view b) { return a.view() == b; }

  private:
    ComposedKey& append(Stem stem) {
        for (char c : stem.text()) text_[size_++] = c;
        return *this;
    }
    ComposedKey& append(std::int32_t index) {
        auto [end, ec] = std::to_chars(text_.data() + size_, text_.data() + kCapacity, index);
        size_ = static_cast<std::size_t>(end - text_.data());
        return *this;
    }

    std::array<char, kCapacity> text_{};
    std::size_t size_ = 0;
};

// Stems of the per-car keys; the car index n is appended ("CarHP" + n).
namespace stems {
inline constexpr Stem CarName = "CarName";          // string: display name
inline constexpr Stem CarHPd = "CarHPd";            // string: displayed horsepower
inline constexpr Stem CarHP = "CarHP";              // float: drive model's total torque
inline constexpr Stem CarDownF = "CarDownF";        // float: downforce coefficient
inline constexpr Stem CarTop = "CarTop";            // float: top speed in km/h
inline constexpr Stem CarTQ = "CarTQ";              // float: displayed torque
inline constexpr Stem CarW = "CarW";                // string: displayed weight in kg
inline constexpr Stem CarPrice = "CarPrice";        // int: price, or the owned marker
inline constexpr Stem FuelCar = "FuelCar";          // float: tank, 0 to 10
inline constexpr Stem CarEngine = "CarEngine";      // int: engine upgrades bought
inline constexpr Stem CarTopSpd = "CarTopSpd";      // int: top-speed upgrades bought
inline constexpr Stem CarColor = "CarColor";        // int: paint index
inline constexpr Stem CarDistance = "CarDistance";  // float: odometer in km
// "Car" + n + "ColorUnlock" + i: 1 once paint swatch i was bought for car n.
inline constexpr Stem Car = "Car";
inline constexpr Stem ColorUnlock = "ColorUnlock";
}  // namespace stems

inline ComposedKey perCar(Stem stem, std::int32_t n) {
    return ComposedKey(stem, n);
}

inline ComposedKey carName(std::int32_t n) {
    return perCar(stems::CarName, n);
}
inline ComposedKey carHPd(std::int32_t n) {
    return perCar(stems::CarHPd, n);
}
inline ComposedKey carHP(std::int32_t n) {
    return perCar(stems::CarHP, n);
}
inline ComposedKey carDownF(std::int32_t n) {
    return perCar(stems::CarDownF, n);
}
inline ComposedKey carTop(std::int32_t n) {
    return perCar(stems::CarTop, n);
}
inline ComposedKey carTQ(std::int32_t n) {
    return perCar(stems::CarTQ, n);
}
inline ComposedKey carW(std::int32_t n) {
    return perCar(stems::CarW, n);
}
inline ComposedKey carPrice(std::int32_t n) {
    return perCar(stems::CarPrice, n);
}
inline ComposedKey fuelCar(std::int32_t n) {
    return perCar(stems::FuelCar, n);
}
inline ComposedKey carEngine(std::int32_t n) {
    return perCar(stems::CarEngine, n);
}
inline ComposedKey carTopSpd(std::int32_t n) {
    return perCar(stems::CarTopSpd, n);
}
inline ComposedKey carColor(std::int32_t n) {
    return perCar(stems::CarColor, n);
}
inline ComposedKey carDistance(std::int32_t n) {
    return perCar(stems::CarDistance, n);
}
inline ComposedKey carColorUnlock(std::int32_t n, std::int32_t swatch) {
    return ComposedKey(stems::Car, n, stems::ColorUnlock, swatch);
}

}  // namespace keys
