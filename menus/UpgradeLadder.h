#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "state/Keys.h"

namespace engine {
class Image;
}

class GarageSelector;

// The rungs of an upgrade ladder beside an offer: one lit for each upgrade already bought for
// the car on the stand ("CarEngine" + n or "CarTopSpd" + n).
class UpgradeLadder : public engine::Component {
  public:
    explicit UpgradeLadder(keys::Stem counter) : counter_(counter) {}

    GarageSelector* gs = nullptr;
    std::vector<engine::Image*> rungs;
    engine::Color bought = engine::Color::white();
    engine::Color open = engine::Color::black();

    void update() override;

  private:
    keys::Stem counter_;
};
