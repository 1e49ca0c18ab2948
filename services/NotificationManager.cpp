/*
 * Builds a fixed channel and a reminder from constants and the given time, and hands both to the
 * notification service at scene start; where the world has no such service, both steps do nothing.
 */
#include "services/NotificationManager.h"

#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "services/NotificationService.h"

namespace {
constexpr const char* kChannelId = "channelNotif";
constexpr int kImportanceHigh = 4;
}  // namespace

NotificationChannel NotificationManager::channel() {
    return {kChannelId, "Default Channel", "Come Play notification", kImportanceHigh};
}

// A start at 18:00 gives a fire time of 14:00 the next day.
LocalNotification NotificationManager::reminder(std::chrono::system_clock::time_point now) {
    return {"Warm up your tires!",
            "Come and get your daily reward!",
            "icon_s",
            "icon",
            now + kRemindAfter,
            kChannelId};
}

void NotificationManager::start() {
    // Registered first, as the reminder refers to the channel by its id.
    CreateNotifChannel();
    SendNotif();
}

void NotificationManager::CreateNotifChannel() {
    if (auto* service = world().findService<NotificationService>())
        service->registerChannel(channel());
}

void NotificationManager::SendNotif() {
    if (auto* service = world().findService<NotificationService>())
        service->schedule(reminder(engine::wallClock(world()).now()));
}
