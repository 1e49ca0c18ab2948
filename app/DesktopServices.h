#pragma once

namespace engine {
class World;
}

// Puts the desktop forms of the platform services in place: reminders through the session's
// timers and notification service, and (in the windowed game) the system browser.
void installDesktopServices(engine::World& world);
