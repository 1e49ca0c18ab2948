/*
 * Turns a reminder into two commands run on a worker thread: one stops the pending timer, the
 * other starts a systemd timer whose command is a gdbus call. schedule() builds the argument
 * vectors and runAll() gives them to the worker after joining the previous one, so the commands of
 * two reminders do not overlap. A failure comes back through problem_ under mutex_, and
 * beginFrame() picks it up and logs it on the game thread.
 */
#include "app/DesktopReminders.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/Programs.h"
#include "engine/core/Log.h"

namespace {

constexpr int kUrgencyNormal = 1;
constexpr int kNeverExpires = 0;

// A text as a GVariant string literal, so gdbus takes it exactly, quotes and all.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        // The text it's becomes 'it\'s'; without the backslash its quote would end the literal
        // early.
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}

}  // namespace

DesktopReminders::Tools DesktopReminders::Tools::find() {
    return {findProgram("systemd-run"), findProgram("systemctl"), findProgram("gdbus")};
}

// An empty runner, which is install()'s default, means the real runProgram.
DesktopReminders::DesktopReminders(engine::Log& log, Tools tools, Runner run)
    : log_(log), tools_(std::move(tools)), run_(run ? std::move(run) : Runner(runProgram)) {}

DesktopReminders::~DesktopReminders() {
    // Destroying a joinable std::thread ends the program, and the worker uses this object's
    // members, so it is joined before they go.
    settle();
}

DesktopReminders& DesktopReminders::install(engine::World& world, Tools tools, Runner run) {
    auto reminders =
        std::make_unique<DesktopReminders>(world.log(), std::move(tools), std::move(run));
    DesktopReminders& ref = *reminders;
    world.addService<NotificationService>(std::move(reminders));
    world.addSystem(ref);
    return ref;
}

void DesktopReminders::registerChannel(const NotificationChannel& channel) {
    channel_ = channel;
}

void DesktopReminders::schedule(const LocalNotification& notification) {
    if (!tools_.complete()) return sayOnce("this desktop has no systemd-run, systemctl or gdbus");
    auto delay = std::chrono::duration_cast<std::chrono::seconds>(notification.fireTime -
                                                                  std::chrono::system_clock::now());
    // The cast drops fractions, so 0.4 s left becomes 0, and a past fire time gives a negative
    // delay; both are raised to 1 s.
    delay = std::max(delay, std::chrono::seconds(1));
    runAll({stopCommand(), timerCommand(notification, delay)});
}

void DesktopReminders::runAll(std::vector<Command> commands) {
    settle();
    worker_ = std::thread([this, commands = std::move(commands)] {
        // Stopping a timer that is not there fails and is fine; the last command must work.
        int status = 0;
        // Each status overwrites the one before: a stop that returns 5 and then a start that
        // returns 0 leave 0, so no problem is recorded.
        for (const Command& command : commands) status = run_(command);
        if (status == 0) return;
        std::lock_guard lock(mutex_);
        problem_ = "systemd-run --user failed (exit " + std::to_string(status) +
                   "): no systemd user session";
    });
}

void DesktopReminders::settle() {
    if (worker_.joinable()) worker_.join();
}

void DesktopReminders::beginFrame(engine::World&) {
    std::optional<std::string> problem;
    {
        std::lock_guard lock(mutex_);
        // Taking the text also empties problem_, so a failure is handled in one frame, and the
        // lock is released before logging.
        problem = std::exchange(problem_, std::nullopt);
    }
    if (problem) sayOnce(*problem);
}

void DesktopReminders::sayOnce(const std::string& why) {
    if (std::exchange(told_, true)) return;
    log_.info("Reminders are off: " + why);
}

DesktopReminders::Command DesktopReminders::stopCommand() const {
    return {tools_.systemctl, "--user", "stop", std::string(kUnit) + ".timer"};
}

DesktopReminders::Command DesktopReminders::timerCommand(const LocalNotification& notification,
                                                         std::chrono::seconds delay) const {
    Command command{tools_.systemdRun,
                    "--user",
                    "--quiet",
                    "--collect",
                    std::string("--unit=") + kUnit,
                    "--description=" + std::string(kApplication) + " daily reward reminder",
                    "--on-active=" + std::to_string(delay.count()) + "s",
                    "--timer-property=AccuracySec=1s"};
    // The timer's service reaches the same session bus as the game.
    if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        command.push_back(std::string("--setenv=DBUS_SESSION_BUS_ADDRESS=") + bus);
    // Ends systemd-run's own options, so the --session and --dest that follow reach gdbus.
    command.push_back("--");
    Command notify = notifyCommand(notification);
    command.insert(command.end(), notify.begin(), notify.end());
    return command;
}

DesktopReminders::Command DesktopReminders::notifyCommand(const LocalNotification& n) const {
    std::string hints = "{'urgency': <byte " + std::to_string(kUrgencyNormal) + ">";
    if (channel_) hints += ", 'category': <" + quoted(channel_->id) + ">";
    hints += "}";
    // After the method come Notify's arguments in its fixed order: application, id to replace (0
    // for none), icon, title, body, actions, hints, timeout. The empty list needs its @as type
    // because it has no element to infer one from.
    return {tools_.gdbus,
            "call",
            "--session",
            "--dest=org.freedesktop.Notifications",
            "--object-path=/org/freedesktop/Notifications",
            "--method=org.freedesktop.Notifications.Notify",
            quoted(kApplication),
            "uint32 0",
            quoted(n.largeIcon),
            quoted(n.title),
            quoted(n.text),
            "@as []",
            "@a{sv} " + hints,
            "int32 " + std::to_string(kNeverExpires)};
}
