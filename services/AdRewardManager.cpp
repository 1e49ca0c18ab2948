/*
 * Passes the advert's result through settleAdvert, so a failed or skipped advert returns early and
 * leaves both the coins and the offer's objects unchanged.
 */
#include "services/AdRewardManager.h"

#include "engine/core/GameObject.h"
#include "state/CoinBalance.h"

void AdRewardManager::ShowRewardedAd() {
    advert_.request(world(), [this](ShowResult result) { HandleShowResult(result); });
}

void AdRewardManager::HandleShowResult(ShowResult result) {
    if (!settleAdvert(log(), result)) return;
    coins::add(keys(), kRewardCoins);
    if (adButton) adButton->setActive(false);
    if (adShow) adShow->setActive(false);
}
