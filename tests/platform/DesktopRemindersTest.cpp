/*
 * Tests desktop reminders at two levels. The first tests replace the running of programs with a
 * function that records each command or returns a chosen exit status, so they check arguments and
 * log messages without touching systemd. The last starts its own dbus-daemon, puts a small
 * notification server on it and runs the real notify command, following the texts from the
 * reminder through gdbus to the server. Commands run on a worker, so settle() has to come before
 * their results are read.
 */
#include <dbus/dbus.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/DesktopReminders.h"
#include "app/Programs.h"
#include "engine/core/World.h"
#include "services/NotificationManager.h"

namespace fs = std::filesystem;
using Command = DesktopReminders::Command;

namespace {

// These paths only need to be recognisable in the recorded commands, as the tests pass a runner
// that starts nothing.
DesktopReminders::Tools fakeTools() {
    return {"/usr/bin/systemd-run", "/usr/bin/systemctl", "/usr/bin/gdbus"};
}

// The reminder of a scene that starts now: twenty hours ahead.
LocalNotification reminder() {
    return NotificationManager::reminder(std::chrono::system_clock::now());
}

class DesktopRemindersTest : public ::testing::Test {
  protected:
    DesktopRemindersTest() { world.log().setEcho(false); }

    // The status becomes the exit code of every command, and 0 means success. The runner fills ran
    // without a lock, which is why tests read it after settle().
    DesktopReminders& reminders(int status = 0) {
        return DesktopReminders::install(world, fakeTools(), [this, status](const Command& c) {
            ran.push_back(c);
            return status;
        });
    }

    engine::World world;
    std::vector<Command> ran;  // the worker has finished once settle() returned
};

// Matches a whole argument, not part of one, so an option and its value must be given together as
// in "--unit=name".
bool has(const Command& command, const std::string& argument) {
    return std::find(command.begin(), command.end(), argument) != command.end();
}

TEST_F(DesktopRemindersTest, AReminderIsAUserTimerThatReplacesTheOneBefore) {
    DesktopReminders& r = reminders();
    r.schedule(reminder());
    r.schedule(reminder());
    r.settle();
    // Each schedule() runs a stop and then a start, so entries 0 and 2 are stops and 1 and 3 the
    // timers that follow them. The unit name is fixed, and systemd-run refuses a name still in
    // use, so the old timer must be stopped first.
    ASSERT_EQ(ran.size(), 4u);
    for (int i : {0, 2}) {
        EXPECT_EQ(ran[i], (Command{"/usr/bin/systemctl", "--user", "stop",
                                   "redline-garage-reminder.timer"}));
        const Command& timer = ran[i + 1];
        EXPECT_EQ(timer[0], "/usr/bin/systemd-run");
        EXPECT_TRUE(has(timer, "--user"));
        EXPECT_TRUE(has(timer, "--unit=redline-garage-reminder"));
        // Twenty hours, give or take the second the test took.
        EXPECT_TRUE(has(timer, "--on-active=72000s") || has(timer, "--on-active=71999s"))
            << testing::PrintToString(timer);
        // What follows "--" is the program the timer will run, no longer options of systemd-run.
        auto rest = std::find(timer.begin(), timer.end(), "--");
        ASSERT_NE(rest, timer.end());
        EXPECT_EQ(*(rest + 1), "/usr/bin/gdbus");
    }
}

TEST_F(DesktopRemindersTest, TheTextsGoToTheNotificationServiceAsTheyAre) {
    DesktopReminders& r = reminders();
    r.registerChannel(NotificationManager::channel());
    LocalNotification n = reminder();
    n.text = "It's 'quoted' \\ and ; rm -rf $HOME";
    Command notify = r.notifyCommand(n);
    EXPECT_EQ(notify[0], "/usr/bin/gdbus");
    EXPECT_TRUE(has(notify, "--method=org.freedesktop.Notifications.Notify"));
    EXPECT_TRUE(has(notify, "'Warm up your tires!'"));
    // gdbus reads its arguments as GVariant text, so the string is quoted and its quotes and
    // backslashes are escaped. The semicolon and $HOME stay unchanged, since they mean nothing in
    // that syntax.
    EXPECT_TRUE(has(notify, "'It\\'s \\'quoted\\' \\\\ and ; rm -rf $HOME'"));
    EXPECT_TRUE(has(notify, "@a{sv} {'urgency': <byte 1>, 'category': <'channelNotif'>}"));
}

TEST_F(DesktopRemindersTest, WithoutTheToolsOrASessionTheGameSaysSoOnceAndGoesOn) {
    DesktopReminders& none = DesktopReminders::install(world, {}, [this](const Command& c) {
        ran.push_back(c);
        return 0;
    });
    for (int i = 0; i < 3; ++i) none.schedule(reminder());
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(
        world.log().count("Reminders are off: this desktop has no systemd-run, systemctl or gdbus"),
        1);

    // A second world brings a new log, so its count is not mixed with the messages of the first
    // half.
    engine::World other;
    other.log().setEcho(false);
    DesktopReminders& failing =
        DesktopReminders::install(other, fakeTools(), [](const Command&) { return 1; });
    for (int i = 0; i < 3; ++i) {
        // Each round waits for the worker and runs a frame before the next reminder, giving every
        // failure its chance to be logged. Three rounds must still leave a single line.
        failing.schedule(reminder());
        failing.settle();
        other.frame(0.02f);
    }
    EXPECT_EQ(other.log().count(
                  "Reminders are off: systemd-run --user failed (exit 1): no systemd user session"),
              1);
}

// ---- A real notification, on a private session bus with a notification server of our own ----

// Owns org.freedesktop.Notifications on the bus and answers Notify, keeping what it was told.
class NotificationServer {
  public:
    explicit NotificationServer(const std::string& address) {
        DBusError error;
        dbus_error_init(&error);
        // A private connection, because libdbus lets only those be closed by their user, as the
        // destructor does. It does not register itself with the bus, hence the explicit call
        // below.
        connection_ = dbus_connection_open_private(address.c_str(), &error);
        if (!connection_ || !dbus_bus_register(connection_, &error) ||
            dbus_bus_request_name(connection_, "org.freedesktop.Notifications",
                                  DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                  &error) != DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
            // If another owner holds the name, the request is refused without setting an error, so
            // the fallback text is used. The thread is not started after a failure; a test must
            // check failure first.
            failure = error.message ? error.message : "cannot own the name";
            dbus_error_free(&error);
            return;
        }
        thread_ = std::thread([this] { serve(); });
    }
    ~NotificationServer() {
        // The loop sees the flag within about 100 ms, its read timeout. Joining before closing
        // keeps the connection from being closed under the serving thread.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (connection_) {
            dbus_connection_close(connection_);
            dbus_connection_unref(connection_);
        }
    }

    std::string failure;
    // Set after the three strings are written, so a test may read them once it sees true; before
    // that the serving thread may still be writing.
    std::atomic<bool> told{false};
    std::string application, summary, body;

  private:
    void serve() {
        // Reading only queues messages, so the inner loop empties the queue before waiting again.
        // A lost connection ends the outer loop.
        while (!stop_ && dbus_connection_read_write(connection_, 100)) {
            while (DBusMessage* message = dbus_connection_pop_message(connection_)) {
                answer(message);
                dbus_message_unref(message);
            }
        }
    }
    void answer(DBusMessage* message) {
        // Signals and replies expect no answer.
        if (dbus_message_get_type(message) != DBUS_MESSAGE_TYPE_METHOD_CALL) return;
        DBusMessage* reply = nullptr;
        if (dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify")) {
            DBusMessageIter args;
            dbus_message_iter_init(message, &args);
            // Notify starts with application name, replaced id, icon, summary and body. The id is
            // a number, so slot 1 stays null while the texts land in 0, 3 and 4. The pointers
            // belong to the message and are copied before it is released.
            const char* texts[5] = {};
            for (int i = 0; i < 5; ++i) {
                if (dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_STRING)
                    dbus_message_iter_get_basic(&args, &texts[i]);
                dbus_message_iter_next(&args);
            }
            application = texts[0] ? texts[0] : "";
            summary = texts[3] ? texts[3] : "";
            body = texts[4] ? texts[4] : "";
            reply = dbus_message_new_method_return(message);
            // Notify returns an id, and gdbus waits for this reply before it exits.
            dbus_uint32_t id = 1;
            dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
            told = true;
        } else {
            reply = dbus_message_new_error(message, DBUS_ERROR_UNKNOWN_METHOD, "not here");
        }
        dbus_connection_send(connection_, reply, nullptr);
        dbus_connection_flush(connection_);
        dbus_message_unref(reply);
    }

    DBusConnection* connection_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_{false};
};

class PrivateBusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string daemon = findProgram("dbus-daemon");
        if (daemon.empty() || findProgram("gdbus").empty())
            GTEST_SKIP() << "this machine has no dbus-daemon or gdbus";
        // The process id keeps test programs running at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("redline-bus-" + std::to_string(getpid()));
        fs::create_directories(folder);
        address = "unix:path=" + (folder / "bus").string();
        // With --nofork the spawned process is the bus itself, so the pid kept for TearDown() is
        // the right one to stop.
        std::vector<std::string> argv{daemon, "--session", "--nofork", "--address=" + address};
        std::vector<char*> args;
        // args points into the strings of argv, which must stay unchanged until the spawn.
        for (auto& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        ASSERT_EQ(posix_spawn(&bus, args[0], nullptr, nullptr, args.data(), environ), 0);
        // The socket file appears once the daemon listens; wait at most 100 * 20 ms = 2 s for it.
        for (int i = 0; i < 100 && !fs::exists(folder / "bus"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(fs::exists(folder / "bus"));
        const char* before = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        if (before) savedAddress = before;
        // Programs started from this process inherit the address, which leads gdbus to the private
        // bus.
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    }
    void TearDown() override {
        // bus is still 0 if SetUp() skipped before the spawn, and kill(0, ...) would signal the
        // test's whole process group.
        if (bus > 0) {
            kill(bus, SIGTERM);
            waitpid(bus, nullptr, 0);
        }
        if (savedAddress)
            setenv("DBUS_SESSION_BUS_ADDRESS", savedAddress->c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
    std::string address;
    pid_t bus = 0;
    std::optional<std::string> savedAddress;
};

TEST_F(PrivateBusTest, TheCommandTheTimerRunsShowsTheReminder) {
    // Being local to the test, the server disconnects before TearDown() stops the bus.
    NotificationServer server(address);
    ASSERT_EQ(server.failure, "");
    engine::World world;
    world.log().setEcho(false);
    DesktopReminders& reminders = DesktopReminders::install(world);
    reminders.registerChannel(NotificationManager::channel());
    // Runs at once the command a timer would start twenty hours later, so systemd is not involved.
    EXPECT_EQ(runProgram(reminders.notifyCommand(reminder())), 0);
    for (int i = 0; i < 100 && !server.told; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(server.told);
    EXPECT_EQ(server.application, "Redline Garage");
    EXPECT_EQ(server.summary, "Warm up your tires!");
    EXPECT_EQ(server.body, "Come and get your daily reward!");
}

}  // namespace
