#include "vehicle/NumberPlate.h"

#include "engine/core/KeyStore.h"
#include "engine/core/Utf8.h"
#include "engine/core/render/TextMesh.h"
#include "state/Keys.h"

void NumberPlate::update() {
    if (!PlateText) return;
    // Text from the store may hold broken bytes or control characters: draw only clean text.
    std::string plate = engine::utf8::sanitize(keys().getString(keys::Plate));
    if (plate.empty()) plate = kDefaultPlate;
    if (PlateText->text != plate) PlateText->text = std::move(plate);
}
