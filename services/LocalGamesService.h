#pragma once

#include <map>
#include <string>

#include "services/GamesService.h"

namespace engine {
class KeyStore;
}

// The desktop's games service: unlocked achievements and the best score of each leaderboard
// kept in the save, under the platform identifier of each name (the name itself unless the
// identifiers say otherwise). Initialising completes at the start of the next frame, also when
// the service was initialised before.
class LocalGamesService : public GamesService {
  public:
    using Identifiers = std::map<std::string, std::string, std::less<>>;

    LocalGamesService(engine::KeyStore& keys, Identifiers identifiers = {});
    static LocalGamesService& install(engine::World& world, Identifiers identifiers = {});

    void initialise(const GamesServiceSettings& settings) override;
    bool initialised() const override { return initialised_; }
    void unlockAchievement(std::string_view name) override;
    void submitScore(std::string_view leaderboard, std::int64_t score) override;
    bool unlocked(std::string_view achievement) const override;
    std::int64_t bestScore(std::string_view leaderboard) const override;

    const GamesServiceSettings& settings() const { return settings_; }
    void beginFrame(engine::World& world) override;

  private:
    std::string identifier(std::string_view name) const;

    engine::KeyStore& keys_;
    Identifiers identifiers_;
    GamesServiceSettings settings_;
    bool initialising_ = false;
    bool initialised_ = false;
};
