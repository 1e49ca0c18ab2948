/*
 * Registers the desktop's reminders and, in builds with REDLINE_WINDOWED, its web pages as
 * services the world owns.
 */
#include "app/DesktopServices.h"

#include <memory>

#include "app/DesktopReminders.h"
#include "engine/core/World.h"
#ifdef REDLINE_WINDOWED
#include "app/DesktopWebPages.h"
#endif

void installDesktopServices(engine::World& world) {
    DesktopReminders::install(world);
#ifdef REDLINE_WINDOWED
    world.addService<WebPages>(std::make_unique<DesktopWebPages>(world.log()));
#endif
}
