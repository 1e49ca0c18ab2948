#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "services/NotificationService.h"

// Local notifications on a Linux desktop: the reminder is a systemd user timer that, at the
// fire time, hands the notification to the desktop's notification service over D-Bus (gdbus),
// so it appears whether or not the game still runs. The timer has one fixed name: scheduling
// stops the pending one first, so one reminder waits at a time. The commands run on a thread
// of their own; on a desktop without a systemd user session or without gdbus the game says
// so once in its log and goes on.
class DesktopReminders : public NotificationService, public engine::WorldSystem {
  public:
    using Command = std::vector<std::string>;
    using Runner = std::function<int(const Command&)>;

    static constexpr const char* kUnit = "redline-garage-reminder";
    static constexpr const char* kApplication = "Redline Garage";

    // The programs it needs, found along $PATH; a missing one is empty.
    struct Tools {
        std::string systemdRun;
        std::string systemctl;
        std::string gdbus;
        static Tools find();
        bool complete() const {
            return !systemdRun.empty() && !systemctl.empty() && !gdbus.empty();
        }
    };

    DesktopReminders(engine::Log& log, Tools tools, Runner run);
    ~DesktopReminders() override;
    // Installs one as the world's notification service, taking its turn in the loop to log.
    static DesktopReminders& install(engine::World& world, Tools tools = Tools::find(),
                                     Runner run = nullptr);

    void registerChannel(const NotificationChannel& channel) override;
    void schedule(const LocalNotification& notification) override;
    // Waits for the commands under way (tests, and the game's end).
    void settle();
    void beginFrame(engine::World& world) override;

    // The argument vectors it runs.
    Command stopCommand() const;
    Command timerCommand(const LocalNotification& notification, std::chrono::seconds delay) const;
    Command notifyCommand(const LocalNotification& notification) const;

  private:
    void runAll(std::vector<Command> commands);
    void sayOnce(const std::string& why);

    engine::Log& log_;
    Tools tools_;
    Runner run_;
    std::optional<NotificationChannel> channel_;
    std::thread worker_;
    std::mutex mutex_;
    std::optional<std::string> problem_;  // found by the worker, logged on the game thread
    bool told_ = false;
};
