#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Light;
class Scene;
}  // namespace engine

class LightingManager;
class LightingPreset;
class StreetLight;

// A level's day: where its clock starts and how fast it runs, and the street lamps that come
// on at night.
struct DayNightSetup {
    int startHour = 12;  // when no time is stored, or always with restart
    float hoursPerSecond = 1.0f / 30.0f;
    bool restart = false;  // forget the time the last level ended at
    // Lamp heads: a post stands under each, its light hangs at the given height.
    std::vector<engine::Vec3> lamps;
    bool solidPosts = false;  // posts the car can hit (they stand on pavements)
};

struct DayNight {
    LightingManager& clock;
    engine::Light& sun;
    std::vector<StreetLight*> lamps;
};

// A town's day from startHour, its street lamps on posts the car can hit (they stand on
// pavements).
DayNightSetup townDay(int startHour, float hoursPerSecond, std::vector<engine::Vec3> lamps);

// The colours of the game's day: dark blue nights, red dusk and dawn, a bright noon.
std::shared_ptr<const LightingPreset> dayColours();

// The sun, the clock that turns it and colours the ambient light, the street lamps, and the
// sky that every camera shows (build it after the cameras).
DayNight buildDayNight(engine::Scene& scene, const DayNightSetup& setup);
