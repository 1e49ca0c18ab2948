#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/app/LaunchOptions.h"
#include "engine/core/script/FreshSaveFolder.h"
#include "engine/core/script/Scenario.h"

// The scenario that --script asks for (or the one --autopilot plays its stage with), read and
// checked before the game starts, and the fresh save it plays on unless --data-dir names one.
class ScenarioLaunch {
  public:
    // Prints every fault of the file to stderr; then ok() is false.
    explicit ScenarioLaunch(const engine::LaunchOptions& options);

    bool ok() const { return scenario_.has_value(); }
    const engine::Scenario& scenario() const { return *scenario_; }
    // The options to start the game with: the fresh save's folder as the data folder.
    const engine::LaunchOptions& options() const { return options_; }

  private:
    engine::LaunchOptions options_;
    std::optional<engine::Scenario> scenario_;
    std::unique_ptr<engine::FreshSaveFolder> freshSave_;
};

// What --help says of the scenarios' commands.
std::string scenarioHelp();
