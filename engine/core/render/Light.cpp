/*
 * Clears the sun of the settings using this light before it disappears.
 */
#include "engine/core/render/Light.h"

#include "engine/core/render/RenderSettings.h"

namespace engine {

Light::~Light() {
    if (sunOf_) sunOf_->setSun(nullptr);
}

}  // namespace engine
