#pragma once

#include <cstdint>

#include "engine/core/render/Camera.h"
#include "instruments/MapFollow.h"

namespace engine {
class Camera;
class GameObject;
class RawImage;
class Scene;
}  // namespace engine

// The layer of the map markers: the map camera sees them, the views of the car do not.
inline constexpr int kMapMarkerLayer = 8;
// Car parts the map, looking straight down on cars a few pixels long, need not draw: wheels
// under the body, lamps on its ends, plates. It is the layer the followed cars' parts move to,
// which the map camera leaves out.
inline constexpr int kOffMapLayer = MapFollow::kMarkedCarLayer;
// What the map camera draws: all but that layer.
inline constexpr std::uint32_t kMapViewLayers = engine::Camera::kAllLayers & ~(1u << kOffMapLayer);
// What every camera but the map's draws: the chase and cockpit views, the interior mirror.
inline constexpr std::uint32_t kWorldViewLayers =
    engine::Camera::kAllLayers & ~(1u << kMapMarkerLayer);

// The minimap: a rig with a camera looking straight down into the render texture "minimap",
// an arrow marker for the player's car (and the opponent's if asked), and the picture on the
// dashboard's canvas, top left.
struct Minimap {
    MapFollow& follow;
    engine::Camera& camera;
    engine::RawImage& picture;
};

// start: where the player's car starts, which the map shows until it has found the cars.
Minimap buildMinimap(engine::Scene& scene, engine::GameObject& dashboardCanvas, engine::Vec3 start,
                     bool opponentToo = false);
