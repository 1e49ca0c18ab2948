#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "services/AdvertService.h"
#include "services/NotificationService.h"
#include "services/WebPages.h"

namespace doubles {

// An advertising service whose advert ends as the test says: at once with `outcome`, or,
// with no outcome set, when the test calls end().
class ScriptedAdverts : public AdvertService {
  public:
    bool ready = true;
    std::optional<ShowResult> outcome = ShowResult::Finished;
    int shown = 0;

    bool isReady(std::string_view) const override { return ready; }
    void end(ShowResult result) { finish(result); }

  protected:
    void play(std::string_view placement) override {
        ++shown;
        placements.emplace_back(placement);
        if (outcome) finish(*outcome);
    }

  public:
    std::vector<std::string> placements;
};

class FixedClock : public engine::WallClock {
  public:
    TimePoint instant = engine::parseUtc("2026-11-01T10:00:00Z").value();
    TimePoint now() const override { return instant; }
    void advance(std::chrono::minutes by) { instant += by; }
};

class RecordingNotifications : public NotificationService {
  public:
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;

    void registerChannel(const NotificationChannel& channel) override {
        channels.push_back(channel);
    }
    void schedule(const LocalNotification& notification) override {
        scheduled.push_back(notification);
    }
};

class RecordingWebPages : public WebPages {
  public:
    bool works = true;
    std::vector<std::string> opened;

    bool open(std::string_view address) override {
        opened.emplace_back(address);
        return works;
    }
};

}  // namespace doubles
