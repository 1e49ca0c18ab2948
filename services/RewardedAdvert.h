#pragma once

#include <functional>
#include <memory>

#include "services/AdvertService.h"

namespace engine {
class Log;
class World;
}  // namespace engine

// The placement every rewarded advert of the game asks for.
inline constexpr std::string_view kRewardedVideo = "rewardedVideo";

// The rewarded advert request of a component that pays for watching: asks the world's
// advertising service for an advert of "rewardedVideo" and, when one is ready, shows it.
// The result reaches the handler only while this request object (a field of its component)
// still exists.
class RewardedAdvert {
  public:
    // False, and nothing happens, when no advert is ready.
    bool request(engine::World& world, std::function<void(ShowResult)> handler);

  private:
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

// Logs the result as the game does; true only for an advert watched to its end.
bool settleAdvert(engine::Log& log, ShowResult result);
