/*
 * Every physics step reads the stored paint index for CurrentCar and sets the matching palette
 * colour on each listed renderer. The applied index is not remembered, so a changed value is
 * picked up without any notification.
 */
#include "vehicle/CarColor.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "engine/core/render/MeshRenderer.h"
#include "state/Keys.h"

namespace {

// Maps 0 to 255 channels to 0 to 1, opaque: rgb(0, 166, 31) gives about (0, 0.65, 0.12).
constexpr engine::Color rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// The stored index is the position here, so reordering entries repaints existing cars.
constexpr std::array<engine::Color, CarColor::kPaints> kPalette{
    rgb(255, 255, 255), rgb(0, 166, 31),  rgb(0, 0, 0),   rgb(147, 0, 3),
    rgb(255, 255, 0),   rgb(0, 44, 255),  rgb(0, 10, 55), rgb(255, 0, 0),
    rgb(106, 106, 106), rgb(255, 0, 150), rgb(0, 44, 0),
};

}  // namespace

const std::array<engine::Color, CarColor::kPaints>& CarColor::palette() {
    return kPalette;
}

void CarColor::fixedUpdate() {
    ChangeColor();
}

void CarColor::ChangeColor() {
    if (Paint.empty()) return;
    const std::int32_t paint = keys().getInt(keys::carColor(CurrentCar));
    if (paint < 0 || paint >= kPaints) {
        reportUnknownPaint(paint);  // the body keeps its colour
        return;
    }
    for (engine::MeshRenderer* part : Paint)
        if (part) part->setColor(kPalette[static_cast<std::size_t>(paint)]);
}

void CarColor::reportUnknownPaint(std::int32_t paint) {
    // Zero can mean "none" because index 0 is a valid paint and is never reported.
    if (paint == reportedPaint_) return;  // once, not every step
    reportedPaint_ = paint;
    log().error("CarColor: no paint " + std::to_string(paint) + " for car " +
                std::to_string(CurrentCar) + "; the body keeps its colour");
}
