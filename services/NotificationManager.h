#pragma once

#include <chrono>

#include "engine/core/Component.h"

struct LocalNotification;
struct NotificationChannel;

// Reminds the player to come back for the daily reward: each time its scene starts it
// registers the game's channel and schedules the reminder 20 hours ahead, in place of the
// one scheduled before.
class NotificationManager : public engine::Component {
  public:
    static constexpr std::chrono::hours kRemindAfter{20};

    static NotificationChannel channel();
    // The reminder for a scene started at `now`.
    static LocalNotification reminder(std::chrono::system_clock::time_point now);

    void start() override;
    void CreateNotifChannel();
    void SendNotif();
};
