#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "services/GamesService.h"

// What the achievements and the leaderboard share: when its scene starts, the report
// initialises the games service and logs when the service says it is ready; after its wait,
// and once the service is initialised, it reports.
class GamesReport : public engine::Component {
  public:
    void start() override;
    void ServiceInitializeComplete();
    engine::Sequence waitForScore();
    ~GamesReport() override;

  protected:
    GamesService& service() const { return *service_; }

  private:
    virtual float wait() const = 0;  // seconds of game time
    virtual std::string_view readyLine() const = 0;
    virtual void report() = 0;

    GamesService* service_ = nullptr;
    GamesService::Subscription subscription_ = 0;
};
