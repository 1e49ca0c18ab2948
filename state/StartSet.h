#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Writes the car catalogue, the starting fuel, the prices and the starting coins once per
// installation, then switches its object off.
class StartSet : public engine::Component {
  public:
    // How many cars get the starting fuel.
    std::int32_t NumberOfCars = 6;

    void start() override;

  private:
    void writeCatalogue();
    void fillTanks();
};
