#include "services/LocalGamesService.h"

#include <algorithm>
#include <limits>

#include "engine/core/KeyStore.h"

namespace {

// Keys of the save: "Trophy" + identifier holds 1 once unlocked, "Best" + identifier the best
// score (scores beyond the 32-bit range are kept as its largest value).
std::string trophyKey(const std::string& id) {
    return "Trophy" + id;
}
std::string bestKey(const std::string& id) {
    return "Best" + id;
}

}  // namespace

LocalGamesService::LocalGamesService(engine::KeyStore& keys, Identifiers identifiers)
    : keys_(keys), identifiers_(std::move(identifiers)) {}

LocalGamesService& LocalGamesService::install(engine::World& world, Identifiers identifiers) {
    auto service = std::make_unique<LocalGamesService>(world.keys(), std::move(identifiers));
    LocalGamesService& ref = *service;
    world.addService<GamesService>(std::move(service));
    return ref;
}

std::string LocalGamesService::identifier(std::string_view name) const {
    auto it = identifiers_.find(name);
    return it == identifiers_.end() ? std::string(name) : it->second;
}

void LocalGamesService::initialise(const GamesServiceSettings& settings) {
    settings_ = settings;
    // Initialising again, as every scene start does, completes again.
    initialising_ = true;
}

void LocalGamesService::beginFrame(engine::World&) {
    if (!initialising_) return;
    initialising_ = false;
    initialised_ = true;
    tellInitialised();
}

void LocalGamesService::unlockAchievement(std::string_view name) {
    if (!initialised_) return;  // as a platform's service: nothing reaches it before then
    keys_.setInt(trophyKey(identifier(name)), 1);
}

void LocalGamesService::submitScore(std::string_view leaderboard, std::int64_t score) {
    if (!initialised_) return;
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::string key = bestKey(identifier(leaderboard));
    auto kept = static_cast<std::int32_t>(std::clamp<std::int64_t>(score, 0, kMax));
    if (!keys_.hasKey(key) || kept > keys_.getInt(key)) keys_.setInt(key, kept);
}

bool LocalGamesService::unlocked(std::string_view achievement) const {
    return keys_.getInt(trophyKey(identifier(achievement))) == 1;
}

std::int64_t LocalGamesService::bestScore(std::string_view leaderboard) const {
    return keys_.getInt(bestKey(identifier(leaderboard)));
}
