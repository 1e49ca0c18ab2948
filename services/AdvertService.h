#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/World.h"

// How a rewarded advert ended, as the advertising service reports it.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

// Rewarded video adverts: whether one can be shown now for a placement, and a show that
// reports how it ended, once, at the start of a later frame on the game thread. One advert
// plays at a time; a second show while one plays fails. Leaving the scene drops the advert
// that plays and every result not yet told: the scene that asked is gone.
class AdvertService : public engine::WorldSystem {
  public:
    using ResultHandler = std::function<void(ShowResult)>;

    virtual bool isReady(std::string_view placement) const = 0;
    void show(std::string_view placement, ResultHandler handler);
    bool showing() const { return static_cast<bool>(handler_); }

    void beginFrame(engine::World& world) override;
    void sceneUnloading(engine::World& world) override;

  protected:
    // Starts the advert; the form calls finish() when it has ended.
    virtual void play(std::string_view placement) = 0;
    // Ends what play() started, without a result, as when its scene goes.
    virtual void drop() {}
    void finish(ShowResult result);

  private:
    ResultHandler handler_;  // of the advert that plays
    std::vector<std::pair<ResultHandler, ShowResult>> untold_;
};
