#pragma once

#include "engine/core/Component.h"
#include "services/RewardedAdvert.h"

namespace engine {
class GameObject;
}

// The free-coins offer: a finished rewarded advert pays 500 coins and hides the offer until
// the scene loads again.
class AdRewardManager : public engine::Component {
  public:
    static constexpr int kRewardCoins = 500;

    // ---- Set in the scene ----
    engine::GameObject* adButton = nullptr;
    engine::GameObject* adShow = nullptr;

    // Bound to the free-coins button.
    void ShowRewardedAd();
    void HandleShowResult(ShowResult result);

  private:
    RewardedAdvert advert_;
};
