#pragma once

#include <string>

#include "services/AdvertService.h"

class AdvertPlayer;

// The desktop's advertising service: the game's own promotional clip, played full screen over
// the scene (see AdvertPlayer). An advert is ready whenever the clip file is there.
class ClipAdverts : public AdvertService {
  public:
    // Drawn over every other interface of the scene.
    static constexpr int kOverlayOrder = 1000;

    ClipAdverts(engine::World& world, std::string clip);
    // Installs one playing the given clip as the world's advertising service.
    static ClipAdverts& install(engine::World& world, std::string clip);

    bool isReady(std::string_view placement) const override;
    AdvertPlayer* playing() const { return player_; }

  protected:
    void play(std::string_view placement) override;
    void drop() override { player_ = nullptr; }

  private:
    engine::World& world_;
    std::string clip_;
    AdvertPlayer* player_ = nullptr;
};
