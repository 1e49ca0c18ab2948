/*
 * Trades one finished advert for car 1 by overwriting its price key with the owned marker, which
 * start() then reads to keep the offer hidden.
 */
#include "services/LimitedOffer.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "state/Catalogue.h"
#include "state/Keys.h"

void LimitedOffer::start() {
    gameObject().setActive(keys().getInt(keys::carPrice(kOfferedCar)) != kOwnedCarPrice);
}

void LimitedOffer::GetOffer() {
    // Hidden before the result is known, so a skipped advert does not bring the offer back.
    gameObject().setActive(false);
    ShowRewardedAd();
}

void LimitedOffer::exitOffer() {
    gameObject().setActive(false);
}

void LimitedOffer::ShowRewardedAd() {
    advert_.request(world(), [this](ShowResult result) { HandleShowResult(result); });
}

void LimitedOffer::HandleShowResult(ShowResult result) {
    if (settleAdvert(log(), result)) keys().setInt(keys::carPrice(kOfferedCar), kOwnedCarPrice);
}
