#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

// The proving ground as a driving level, in the frame every level shares: the player's car
// with its controls, the dashboard and trip computer, the chase views with touch orbit, the
// minimap, the pause menu, and an evening that turns to night with street lamps along the
// start straight. The world needs the physics, the input service and the interface's event
// routing installed.
inline constexpr const char* kTestDriveScene = "test-drive";

void buildTestDrive(engine::Scene& scene);
void registerTestDrive(engine::World& world);
