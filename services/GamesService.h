#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "engine/core/World.h"

// The switches the game initialises its games service with.
struct GamesServiceSettings {
    bool cloudSave = false;
    bool autoSignIn = true;
    bool autoCloudLoad = true;
};

// Achievements and leaderboards, addressed by the game's own names ("Level5", "HighScore");
// the service maps them to the identifiers of the platform behind it. Initialising takes a
// while: the end of it is an event, told in a later frame.
class GamesService : public engine::WorldSystem {
  public:
    using Listener = std::function<void()>;
    using Subscription = int;

    virtual void initialise(const GamesServiceSettings& settings) = 0;
    virtual bool initialised() const = 0;
    virtual void unlockAchievement(std::string_view name) = 0;
    virtual void submitScore(std::string_view leaderboard, std::int64_t score) = 0;
    // What the trophies view shows.
    virtual bool unlocked(std::string_view achievement) const = 0;
    virtual std::int64_t bestScore(std::string_view leaderboard) const = 0;

    Subscription subscribeInitialised(Listener listener);
    void unsubscribeInitialised(Subscription subscription);

  protected:
    // Tells every listener subscribed now; a listener may unsubscribe itself.
    void tellInitialised();

  private:
    std::map<Subscription, Listener> listeners_;
    Subscription next_ = 1;
};

// The world's games service, or null.
GamesService* gamesService(engine::World& world);
