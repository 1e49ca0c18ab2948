/*
 * Integrates the car's speed over time into trip and odometer distances, and derives averages,
 * range and acceleration times from them. Each frame runs in a fixed order: accumulate sets the
 * frame's hours, useUnits picks the display units, countDistance uses both and sets Carspeed, and
 * the timers, texts and font size read the results. Averages refresh only at intervals, while
 * distances and speed change every frame. The key store supplies the inputs and takes back the
 * odometer, the running consumption and the average speed.
 */
#include "instruments/SimpleDisplayTach.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Time.h"
#include "engine/core/ui/Text.h"
#include "state/Keys.h"

namespace {

constexpr float kMovingAbove = 0.5f;  // m/s: slower counts as standing
constexpr float kSecondsPerHour = 3600.0f;
// Averages beyond these come from a trip too short to mean anything.
constexpr float kMaxAcceptedConsumption = 999.0f;
constexpr float kMaxAcceptedRange = 2000.0f;
// A run slower than this to the timer's speed is no acceleration run.
constexpr float kMaxTimedSeconds = 99.0f;
constexpr float kNoTime = 0.0f;  // a timer's stored time before it records one

constexpr const char* kDistancePattern = "{0:#,0.0}";
constexpr const char* kAverageSpeedPattern = "{0:#,0}";
constexpr const char* kConsumptionPattern = "{0:0,#.#}";
constexpr const char* kTimerPattern = "{0:#,#.#}";
constexpr const char* kAverageMark = "\xC3\x98 ";  // "Ø "

}  // namespace

// One acceleration timer: the speed window in display units and the label texts.
struct SimpleDisplayTach::Timer {
    // Both bounds of a window are exclusive: the metric 0-100 timer accepts speeds above 99 and
    // below 101.
    float metricLow, metricHigh;
    float imperialLow, imperialHigh;
    const char* metricPrefix;
    const char* metricPlaceholder;
    const char* imperialPrefix;
    const char* imperialPlaceholder;
};

void SimpleDisplayTach::start() {
    Setdata();
    CarDistance = 0.0f;
    FuelUsed = 0.0f;
    Cons = 0.0f;
    TimeSpent = 0.0f;
    ActionTime = kFirstRefresh;
    SetRange = 0.0f;
    SpeedSec = 0.0f;
    InGameTime = 0.0f;
    CarD = 0.0f;
}

void SimpleDisplayTach::Setdata() {
    Car = keys().getInt(keys::Car);
    SpeedMax = keys().getFloat(keys::carTop(Car));
    // The stored top speed is in km/h, so it goes through m/s to reach mph: 250 km/h becomes about
    // 155. SpeedSize needs it in the same unit as Carspeed.
    if (keys().getInt(keys::Metrics) == 1)
        SpeedMax = SpeedMax / units::kKphPerMetrePerSecond * units::kMphPerMetrePerSecond;
    CarDistanceTotal = keys().getFloat(keys::carDistance(Car));
}

bool SimpleDisplayTach::imperial() const {
    return keys().getInt(keys::Metrics) != 0;
}

void SimpleDisplayTach::update() {
    float carSpeed = keys().getFloat(keys::CarSpeed);
    Cons = keys().getFloat(keys::Consumption);
    // Comes before currensCons, which divides by the CarD updated here, and before countDistance,
    // which needs this frame's TimeSpent.
    accumulate(carSpeed, time().deltaTime);
    keys().setFloat(keys::CarCurrentCons, currensCons());
    // Standing still clears the run clock and both recorded times, which arms the timers for the
    // next start.
    if (carSpeed < kMovingAbove) {
        SpeedSec = 0.0f;
        hundred = kNoTime;
        twoHundred = kNoTime;
    } else {
        SpeedSec += time().deltaTime;
    }
    useUnits();
    countDistance(carSpeed);
    // The first refresh is due at 20 s, then at 27, 34 and so on, so InGameTime is well above 0
    // when the averages divide by it.
    if (InGameTime >= ActionTime) refreshAverages();
    GetPerformance();
    showTexts();
    if (Speed) Speed->fontSize = SpeedSize();
    // Car is the one Setdata last read together with this odometer, so the distance goes back to
    // the car it was loaded from.
    keys().setFloat(keys::carDistance(Car), CarDistanceTotal);
}

// "CarSpeed" keeps the last speed the car published above walking pace when it stops, so the
// trip's distance for the average speed and the consumption counts only while the car moves,
// as the displayed distance does: a car that stands earns no average speed.
void SimpleDisplayTach::accumulate(float carSpeed, float frameTime) {
    InGameTime += frameTime;
    // Distances use the smoothed frame time in hours, while InGameTime adds up the plain one. At
    // 72 km/h a frame of 0.02 s adds 0.0004 km.
    TimeSpent = time().smoothDeltaTime / kSecondsPerHour;
    if (carSpeed > kMovingAbove) CarD += carSpeed * units::kKphPerMetrePerSecond * TimeSpent;
}

void SimpleDisplayTach::useUnits() {
    bool imp = imperial();
    Metrics = imp ? " MPH" : " km/h";
    Fuel = imp ? " MPG" : " l/100km";
    unitsPerMetrePerSecond_ = imp ? units::kMphPerMetrePerSecond : units::kKphPerMetrePerSecond;
    distanceUnit_ = imp ? "mi" : "km";
    if (MilageMetrics) MilageMetrics->text = distanceUnit_;
}

void SimpleDisplayTach::countDistance(float carSpeed) {
    if (carSpeed > kMovingAbove) {
        CarDistance += carSpeed * unitsPerMetrePerSecond_ * TimeSpent;
        CarDistanceTotal += carSpeed * units::kKphPerMetrePerSecond * TimeSpent;
        Carspeed = carSpeed * unitsPerMetrePerSecond_;
        if (Speed) Speed->text = std::to_string(engine::roundToInt(Carspeed));
    } else {
        Carspeed = 0.0f;
        if (Speed) Speed->text = "0";
    }
}

void SimpleDisplayTach::refreshAverages() {
    if (Calculating) Calculating->setActive(false);
    float hours = InGameTime / kSecondsPerHour;
    // Time spent standing counts in the hours but adds no distance, so stops lower the average:
    // 0.5 km in 60 s gives 30 km/h.
    AvgSpeed = CarDistance / hours;
    keys().setFloat(keys::CurrentAverageSpeed, CarD / hours);
    float c = Consumption();
    // With no distance yet, the metric figure is infinite or NaN and the mpg figure 0 or NaN. The
    // two tests reject them all, and the last good average stays.
    if (c < kMaxAcceptedConsumption && c != 0.0f) FuelUsed = c;
    float r = RangeCalculator();
    // With no fuel used over a driven trip the range comes out infinite, or NaN on an empty tank;
    // both fail the comparison and the last range stays.
    if (r < kMaxAcceptedRange) SetRange = r;
    ActionTime += kRefreshEvery;
}

// The trip is kept in display units, so miles are first turned back into km. 2 litres over 25 km
// give 8 l/100km, or about 29.4 mpg.
float SimpleDisplayTach::Consumption() const {
    float km = imperial() ? CarDistance / kMilesPerKm : CarDistance;
    float litresPer100Km = Cons / km * 100.0f;
    return imperial() ? kMpgTimesLitresPer100Km / litresPer100Km : litresPer100Km;
}

// Fuel economy runs opposite ways in the two units, so mpg multiplies the fuel and l/100km divides
// it. 40 litres at 8 l/100km give 500 km, or about 311 miles.
float SimpleDisplayTach::RangeCalculator() const {
    float litres = keys().getFloat(keys::FuelLeft);
    float c = Consumption();
    return imperial() ? litres * kGallonsPerLitre * c : litres / c * 100.0f;
}

float SimpleDisplayTach::currensCons() const {
    // Nothing driven yet: no consumption to speak of.
    return CarD > 0.0f ? Cons / CarD * 100.0f : 0.0f;
}

// Interpolates from MinSize at rest to MaxSize at top speed: with 20 and 40, half the top speed
// gives 30. The result is not clamped, so a speed above SpeedMax gives a size beyond MaxSize.
float SimpleDisplayTach::SpeedSize() const {
    // Without the car's top speed there is no scale to grow on.
    if (!(SpeedMax > 0.0f)) return static_cast<float>(MinSize);
    return static_cast<float>(MinSize) -
           Carspeed / SpeedMax * static_cast<float>(MinSize - MaxSize);
}

void SimpleDisplayTach::GetPerformance() {
    static constexpr Timer kFirst{99.0f,     101.0f,       60.0f,    61.0f,
                                  "0-100: ", "0-100: --s", "0-60: ", "0-60: --s"};
    static constexpr Timer kSecond{199.0f,    201.0f,       120.0f,    121.0f,
                                   "0-200: ", "0-200: --s", "0-120: ", "0-120: --s"};
    runTimer(kFirst, hundred, zH);
    runTimer(kSecond, twoHundred, ZTh);
}

void SimpleDisplayTach::runTimer(const Timer& timer, float& recorded, engine::Text* label) {
    bool imp = imperial();
    float low = imp ? timer.imperialLow : timer.metricLow;
    float high = imp ? timer.imperialHigh : timer.metricHigh;
    bool inWindow = Carspeed > low && Carspeed < high;
    // A recorded time ends the work here, so the label keeps showing it until update clears the
    // value at standstill; the placeholder then returns.
    if (recorded != kNoTime) return;
    if (!inWindow) {
        if (label) label->text = imp ? timer.imperialPlaceholder : timer.metricPlaceholder;
        return;
    }
    // A car that brakes inside the window records nothing on that frame, and the label stays as it
    // was.
    if (SpeedSec >= kMaxTimedSeconds || keys().getInt(keys::Brk) == 1) return;
    recorded = SpeedSec;
    if (label)
        label->text = std::string(imp ? timer.imperialPrefix : timer.metricPrefix) +
                      engine::formatNumber(SpeedSec, kTimerPattern) + "s";
}

void SimpleDisplayTach::showTexts() {
    float odometer = imperial() ? CarDistanceTotal * kMilesPerKm : CarDistanceTotal;
    if (Distance) Distance->text = engine::formatNumber(odometer, kDistancePattern);
    if (DistanceNow)
        DistanceNow->text = "Trip: " + engine::formatNumber(CarDistance, kDistancePattern);
    // With the Fuel key below 1, an average still at 0 shows the bare mark instead of a zero with
    // its unit.
    bool emptyTank = keys().getInt(keys::Fuel) < 1;
    std::string mark = kAverageMark;
    if (AverageSpeed)
        AverageSpeed->text =
            emptyTank && AvgSpeed <= 0.0f
                ? mark
                : mark + engine::formatNumber(AvgSpeed, kAverageSpeedPattern) + Metrics;
    if (AverageCons)
        AverageCons->text = emptyTank && FuelUsed <= 0.0f
                                ? mark
                                : mark + engine::formatNumber(FuelUsed, kConsumptionPattern) + Fuel;
    if (Range) {
        std::string whole =
            emptyTank && SetRange <= 0.0f ? "0" : std::to_string(engine::roundToInt(SetRange));
        Range->text = "Range: " + whole + " " + distanceUnit_;
    }
}
