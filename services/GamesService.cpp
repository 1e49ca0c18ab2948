/*
 * Keeps listeners in a map under increasing ids from 1, so 0 can mean no subscription.
 */
#include "services/GamesService.h"

GamesService::Subscription GamesService::subscribeInitialised(Listener listener) {
    listeners_.emplace(next_, std::move(listener));
    return next_++;
}

void GamesService::unsubscribeInitialised(Subscription subscription) {
    listeners_.erase(subscription);
}

void GamesService::tellInitialised() {
    // A listener erasing its own entry would invalidate a loop over listeners_ itself; the lookup
    // below skips one removed by an earlier listener.
    std::map<Subscription, Listener> told = listeners_;
    for (auto& [subscription, listener] : told)
        if (listeners_.count(subscription)) listener();
}

GamesService* gamesService(engine::World& world) {
    return world.findService<GamesService>();
}
