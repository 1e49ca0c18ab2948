/*
 * Keeps a world's lighting settings as a service, made on first request together with a small
 * system that resets them when a scene unloads. The sun link has two ends, the settings' pointer
 * and the light's pointer back, and setSun changes both together.
 */
#include "engine/core/render/RenderSettings.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/core/render/Light.h"

namespace engine {

namespace {
// Puts the settings back to their defaults when a scene goes, so no scene inherits another's.
class RenderSettingsReset : public WorldSystem {
  public:
    explicit RenderSettingsReset(RenderSettings& settings) : settings_(settings) {}
    void sceneUnloading(World&) override { settings_.reset(); }

  private:
    RenderSettings& settings_;
};
}  // namespace

RenderSettings::~RenderSettings() {
    setSun(nullptr);
}

void RenderSettings::setSun(Light* light) {
    if (sun_) sun_->sunOf_ = nullptr;
    sun_ = light;
    if (sun_) {
        // A light is the sun of one settings object at a time, so the previous one must let go of
        // it.
        if (sun_->sunOf_ && sun_->sunOf_ != this) sun_->sunOf_->sun_ = nullptr;
        sun_->sunOf_ = this;
    }
}

void RenderSettings::reset() {
    setSun(nullptr);
    ambientColor = kDefaultAmbient;
    fog = Fog{};
    sky = Sky{};
}

RenderSettings& renderSettings(World& world) {
    if (auto* existing = world.findService<RenderSettings>()) return *existing;
    auto& settings = world.addService(std::make_unique<RenderSettings>());
    world.addService(std::make_unique<RenderSettingsReset>(settings));
    return settings;
}

}  // namespace engine
