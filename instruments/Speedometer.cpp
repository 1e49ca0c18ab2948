/*
 * Draws the two dials once and then keeps their needles and texts in step with the key store.
 * start loads the selected car's scale and the unit factor, hides the label templates and clones
 * them into place; the scale has to come first, since the labels are spaced and numbered from it.
 * Each fixed step then reads revs and speed, limits them to the dial tops, and turns the needles
 * through the same angle formula that placed the labels, so a needle points at the number it
 * stands for.
 */
#include "instruments/Speedometer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "instruments/DialWidgets.h"
#include "state/Keys.h"

namespace {

// labels counts the intervals, so a dial carries one label more: 320 km/h in 8 steps of 40 gives
// nine labels, 0 to 320.
struct DialRow {
    float metricTop;    // km/h
    float imperialTop;  // mph: the metric top converted and rounded
    std::int32_t labels;
};

// Indexed by the car.
constexpr std::array<DialRow, 6> kDials = {{
    {250.0f, 155.0f, 10},
    {300.0f, 186.0f, 10},
    {320.0f, 199.0f, 8},
    {350.0f, 217.0f, 7},
    {350.0f, 217.0f, 7},
    {350.0f, 217.0f, 7},
}};

constexpr float kRevDialTop = 8.0f;
// The rev value is the revs fraction times this, and never below 1.
constexpr float kRevScale = 10.0f;
constexpr float kRevFloor = 1.0f;
// The rev bar is full at this rev value, so the cluster's bar peaks at 0.8.
constexpr float kRevBarFull = 10.0f;
// The needle holds still between these speeds (m/s), so it does not flicker at walking pace.
constexpr float kNeedleZeroBelow = 0.54f;
constexpr float kNeedleMovesAbove = 0.55f;
// The digital readout shows 0 at or below this speed (m/s).
constexpr float kReadoutMovesAbove = 0.5f;
constexpr const char* kTwoDigits = "{0:00}";

// Maps 0 to minAngle and top to maxAngle in a straight line: 4 on a rev dial of 8 gives -1 + 0.5 *
// -286 = -144 degrees. top must not be 0.
float dialAngle(float value, float top, float minAngle, float maxAngle) {
    return minAngle + value / top * (maxAngle - minAngle);
}

engine::Vec2 widgetOffset(const engine::GameObject* node) {
    const auto* rt = node ? node->getComponent<engine::RectTransform>() : nullptr;
    return rt ? rt->anchoredPosition : engine::Vec2{};
}

}  // namespace

void Speedometer::start() {
    SetData();
    SetMetrics();
    if (RevText) RevText->setActive(false);
    if (SpeedText) SpeedText->setActive(false);
    RevLabels();
    SpdLabels();
}

void Speedometer::SetData() {
    Car = keys().getInt(keys::Car);
    // An unknown car logs an error and leaves the scale as it was, so the labels are still written
    // from the earlier values.
    if (Car < 0 || Car >= static_cast<std::int32_t>(kDials.size())) {
        log().error("Speedometer: no dial for car " + std::to_string(Car));
        return;
    }
    const DialRow& row = kDials[static_cast<size_t>(Car)];
    SpdMax = keys().getInt(keys::Metrics) != 0 ? row.imperialTop : row.metricTop;
    RevMax = kRevDialTop;
    Labels = row.labels;
    // The speed labels are numbered from this rounded top while the needle uses SpdMax, so the two
    // agree as long as the table holds whole numbers.
    TachMaxSpeed = engine::roundToInt(SpdMax);
}

void Speedometer::SetMetrics() {
    bool imperial = keys().getInt(keys::Metrics) != 0;
    if (Metrics) Metrics->text = imperial ? "MPH" : "KM/H";
    MetricsMultiplyer = imperial ? units::kMphPerMetrePerSecond : units::kKphPerMetrePerSecond;
}

void Speedometer::RevLabels() {
    if (!RevText) return;
    writeLabels(*RevText, "RevText", engine::roundToInt(RevMax), RevMax, MinAngle, MaxAngle);
    // Last among its siblings, the needle is drawn over the labels just written.
    if (NeedleTransform) NeedleTransform->setAsLastSibling();
}

void Speedometer::SpdLabels() {
    if (!SpeedText) return;
    writeLabels(*SpeedText, "SpeedText", Labels, static_cast<float>(TachMaxSpeed), MinAngleSpeed,
                MaxAngleSpeed);
    if (NeedleTransformSpeed) NeedleTransformSpeed->setAsLastSibling();
}

void Speedometer::writeLabels(engine::GameObject& templ, const char* textChild, std::int32_t count,
                              float top, float minAngle, float maxAngle) {
    // The count divides the label index below, so 0 has to be turned away here.
    if (count <= 0) {
        log().error("Speedometer: a dial needs at least one interval");
        return;
    }
    // Read once from the template: each later clone copies the one before it, whose text offset
    // has already been turned, and turning it again would add the angles up.
    engine::Vec2 offset = widgetOffset(templ.findChild(textChild));
    engine::GameObject* source = &templ;
    for (std::int32_t i = 0; i <= count; ++i) {
        engine::GameObject& clone = dial::cloneWidget(*source, gameObject());
        // Running i up to and including count puts a label at both ends of the sweep. With a top
        // of 186 and 10 intervals, label 1 sits at 0.1 and reads 19, rounded from 18.6.
        float fraction = static_cast<float>(i) / static_cast<float>(count);
        float angle = minAngle + fraction * (maxAngle - minAngle);
        clone.transform().setRotation(engine::Quat::euler(0.0f, 0.0f, angle));
        // The rect's rotation takes the opposite sign to the z angle given to the transform.
        if (auto* rt = clone.getComponent<engine::RectTransform>()) rt->rotation = -angle;
        if (engine::GameObject* label = clone.findChild(textChild)) {
            if (auto* text = label->getComponent<engine::Text>())
                text->text = std::to_string(engine::roundToInt(fraction * top));
            // Undoes the clone's turn for the text alone, so the number stays upright; its offset
            // is turned instead to carry it round the dial.
            label->transform().setRotation(engine::Quat::identity());
            if (auto* rt = label->getComponent<engine::RectTransform>())
                rt->anchoredPosition = dial::turnedOffset(offset, angle);
        }
        clone.setActive(true);
        source = &clone;
    }
}

void Speedometer::fixedUpdate() {
    updateRev();
    updateSpd();
    // The limits come after both reads and before the needles turn, so no needle passes the end of
    // its dial. showSpeed reads the key itself, so the digital speed can go above SpdMax.
    Spd = std::min(Spd, SpdMax);
    Rev = std::min(Rev, RevMax);
    if (NeedleTransform) dial::setAngle(*NeedleTransform, getSpeedRotation());
    if (RevLoad) RevLoad->setFillAmount(Rev / kRevBarFull);
    showGear();
    showSpeed();
    if (NeedleTransformSpeed) dial::setAngle(*NeedleTransformSpeed, getSpeed());
    setTime();
}

void Speedometer::updateRev() {
    // Half revs give 5, which the dial of 8 shows at -179.75 degrees. Full revs give 10, which
    // fixedUpdate cuts to 8.
    float revs = keys().getFloat(keys::Revs) * kRevScale;
    Rev = revs > kRevFloor ? revs : kRevFloor;
}

void Speedometer::updateSpd() {
    float s = keys().getFloat(keys::CarSpeed);
    // The speed is rounded to a whole display unit, so the needle moves in steps of one. From 0.54
    // to 0.55 neither branch runs and Spd keeps its last value.
    if (s > kNeedleMovesAbove)
        Spd = static_cast<float>(engine::roundToInt(s * MetricsMultiplyer));
    else if (s < kNeedleZeroBelow)
        Spd = 0.0f;
}

void Speedometer::showGear() {
    if (!Gears) return;
    std::int32_t gear = keys().getInt(keys::Gear);
    // The stored gear counts from 0, so 0 shows as 1 and 2 as 3; a negative gear also shows as 1.
    std::string number = std::to_string(gear >= 1 ? gear + 1 : 1);
    switch (keys().getInt(keys::Drive)) {
        case 1:
            Gears->text = (keys().getInt(keys::Sport) != 0 ? "S" : "D") + number;
            break;
        case 0:
            Gears->text = "R";
            break;
        default:
            Gears->text = "N";
            break;
    }
}

void Speedometer::showSpeed() {
    if (!Speed) return;
    float s = keys().getFloat(keys::CarSpeed);
    Speed->text =
        s > kReadoutMovesAbove ? std::to_string(engine::roundToInt(s * MetricsMultiplyer)) : "0";
}

void Speedometer::setTime() {
    if (!timeOfDay) return;
    // A clock shows the whole hours and minutes that have passed. Read from the hours' text, a
    // time a moment after midnight ("5E-05") would show as 05 and one just below 24 as 24;
    // rounded, 59.6 minutes would show as 60.
    std::int32_t hours = engine::roundToInt(std::floor(keys().getFloat(keys::TimeOfDay)));
    // The minutes come from their own key rather than from the fraction of the hours: 7.16 hours
    // with 9.6 minutes reads 07:09.
    std::int32_t minutes = engine::roundToInt(std::floor(keys().getFloat(keys::MinutesOfDay)));
    timeOfDay->text =
        engine::formatNumber(hours, kTwoDigits) + ":" + engine::formatNumber(minutes, kTwoDigits);
}

// Despite its name this is the angle of the rev needle; getSpeed gives that of the speed needle.
float Speedometer::getSpeedRotation() const {
    return dialAngle(Rev, RevMax, MinAngle, MaxAngle);
}

float Speedometer::getSpeed() const {
    return dialAngle(Spd, SpdMax, MinAngleSpeed, MaxAngleSpeed);
}
