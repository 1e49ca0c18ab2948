#pragma once

#include "scenes/prefabs/MenuStyle.h"

class MainMenu;

// The panels that pay coins or a car for a rewarded advert: the daily reward with its seven
// days, the free-coins panel and the limited offer of the second car.
void buildDailyPanel(const menustyle::Builder& ui, MainMenu& menu);
void buildFreeCoinsPanel(const menustyle::Builder& ui, MainMenu& menu);
void buildLimitedOffer(const menustyle::Builder& ui);
