#pragma once

#include <chrono>
#include <string>

// A notification channel as the game registers it.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;  // 4 is high
};

// A local notification: shown by the system at its fire time, whether or not the game runs.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
    std::string channel;
};

// The system's local notifications. The game keeps one reminder pending: scheduling one
// replaces the one scheduled before.
class NotificationService {
  public:
    virtual ~NotificationService() = default;
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    virtual void schedule(const LocalNotification& notification) = 0;
};
