/*
 * Starts a scene holding a NotificationManager and checks that it registers one channel and
 * schedules one reminder twenty hours after the current time. The notification service and the
 * clock are doubles put into the world before the scene loads; the test sets the time, runs the
 * scene and reads back what was recorded.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/World.h"
#include "services/NotificationManager.h"
#include "unit/doubles/ServiceDoubles.h"

namespace {

class NotificationManagerTest : public ::testing::Test {
  protected:
    NotificationManagerTest() {
        world.log().setEcho(false);
        world.addService<NotificationService>(std::unique_ptr<NotificationService>(notifications));
        world.addService<engine::WallClock>(std::unique_ptr<engine::WallClock>(clock));
    }
    // The frames after load() give the new scene time to start its component; the recorded calls
    // are read after that.
    void startScene() {
        world.scenes().registerScene(
            engine::SceneLoader::kNoIndex, "reminders", [](engine::Scene& s) {
                s.createObject("NotificationManager").addComponent<NotificationManager>();
            });
        world.scenes().load("reminders");
        world.runFrames(2);
    }

    engine::World world;
    // The constructor wraps this pointer and the clock's in unique_ptrs and hands them to the
    // world, so the fixture must not delete them.
    doubles::RecordingNotifications* notifications = new doubles::RecordingNotifications;
    doubles::FixedClock* clock = new doubles::FixedClock;
};

TEST_F(NotificationManagerTest, EachSceneStartRegistersTheChannelAndRemindsTwentyHoursLater) {
    // Must come before startScene(), because the fire time is worked out from the clock during the
    // start.
    clock->instant = engine::parseUtc("2026-11-01T10:00:00Z").value();
    startScene();
    ASSERT_EQ(notifications->channels.size(), 1u);
    const NotificationChannel& channel = notifications->channels[0];
    EXPECT_EQ(channel.id, "channelNotif");
    EXPECT_EQ(channel.name, "Default Channel");
    EXPECT_EQ(channel.description, "Come Play notification");
    EXPECT_EQ(channel.importance, 4);
    ASSERT_EQ(notifications->scheduled.size(), 1u);
    const LocalNotification& reminder = notifications->scheduled[0];
    EXPECT_EQ(reminder.title, "Warm up your tires!");
    EXPECT_EQ(reminder.text, "Come and get your daily reward!");
    EXPECT_EQ(reminder.smallIcon, "icon_s");
    EXPECT_EQ(reminder.largeIcon, "icon");
    EXPECT_EQ(reminder.channel, "channelNotif");
    // 10:00 gives 06:00 the next day.
    EXPECT_EQ(engine::formatUtc(reminder.fireTime), "2026-11-02T06:00:00Z");
}

}  // namespace
