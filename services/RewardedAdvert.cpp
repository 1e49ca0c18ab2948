/*
 * Connects a component to the advertising service and turns the outcome into a yes or no for the
 * reward. request() passes on a guarded handler; the component's handler then calls settleAdvert()
 * to log and decide.
 */
#include "services/RewardedAdvert.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

bool RewardedAdvert::request(engine::World& world, std::function<void(ShowResult)> handler) {
    auto* adverts = world.findService<AdvertService>();
    if (!adverts || !adverts->isReady(kRewardedVideo)) return false;
    // The handler may capture its component, and the result comes in a later frame; the weak
    // pointer expires with the request object, so a destroyed component is not called.
    std::weak_ptr<const bool> requester = alive_;
    adverts->show(kRewardedVideo, [requester, handler = std::move(handler)](ShowResult result) {
        if (!requester.expired()) handler(result);
    });
    return true;
}

bool settleAdvert(engine::Log& log, ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            log.error("The ad failed to be shown.");
            return false;
        case ShowResult::Skipped:
            log.info("The ad was skipped before reaching the end.");
            return false;
        case ShowResult::Finished:
            log.info("The ad was successfully shown.");
            return true;
    }
    return false;  // a value the service does not define: no line, no reward
}
