#pragma once

#include "engine/core/Component.h"
#include "services/RewardedAdvert.h"

// The offer of the second catalogue car for one rewarded advert. The offer is its own scene
// object: shown when its scene loads while the car is not owned, hidden once answered.
class LimitedOffer : public engine::Component {
  public:
    static constexpr int kOfferedCar = 1;

    void start() override;
    // Bound to the offer's accept button.
    void GetOffer();
    // Bound to the offer's close button.
    void exitOffer();
    void ShowRewardedAd();
    void HandleShowResult(ShowResult result);

  private:
    RewardedAdvert advert_;
};
