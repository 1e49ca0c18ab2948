/*
 * Subscribes before initialising so the completion cannot be missed, then runs a coroutine that
 * waits out the delay and the service before calling the subclass's report(); without a service
 * nothing starts.
 */
#include "services/GamesReport.h"

#include "engine/core/Log.h"

void GamesReport::start() {
    service_ = gamesService(world());
    if (!service_) return;
    subscription_ = service_->subscribeInitialised([this] { ServiceInitializeComplete(); });
    service_->initialise({});
    startSequence(waitForScore());
}

GamesReport::~GamesReport() {
    if (service_ && subscription_) service_->unsubscribeInitialised(subscription_);
}

void GamesReport::ServiceInitializeComplete() {
    service_->unsubscribeInitialised(subscription_);
    // Zero means no subscription, so the destructor does not unsubscribe again.
    subscription_ = 0;
    log().info(readyLine());
}

engine::Sequence GamesReport::waitForScore() {
    co_await engine::WaitSeconds{wait()};
    // A report before the service is ready would be lost: it waits for it.
    GamesService* ready = service_;
    co_await engine::WaitUntil{[ready] { return ready->initialised(); }};
    report();
}
