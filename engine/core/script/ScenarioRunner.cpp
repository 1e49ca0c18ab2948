/*
 * Runs the steps of a scenario in order against one shared ScenarioContext, which carries held
 * fingers, the frame count and the expectation count from step to step. A ScenarioFailure from an
 * action is logged with the step's line and text and ends the run with kFailed; other exceptions
 * pass through to the caller. A full run logs a summary.
 */
#include "engine/core/script/ScenarioRunner.h"

#include <chrono>
#include <cstdio>

#include "engine/core/World.h"
#include "engine/core/script/ScenarioContext.h"
#include "engine/core/script/ScenarioFailure.h"

namespace engine {

namespace {

std::string summary(const Scenario& scenario, const ScenarioContext& c, double gameSeconds,
                    double realSeconds) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer,
                  ": passed, %zu lines, %d expectations met, %ld frames, %.2f s of game time in "
                  "%.2f s",
                  scenario.steps.size(), c.expectations(), c.frames(), gameSeconds, realSeconds);
    // The name is joined outside the fixed buffer, so a long path is not cut short.
    std::string text = scenario.name + buffer;
    // Guards the division below. 60 s of game time in 0.5 s gives "120 times real time".
    if (realSeconds > 0.0) {
        std::snprintf(buffer, sizeof buffer, " (%.0f times real time)", gameSeconds / realSeconds);
        text += buffer;
    }
    return text;
}

}  // namespace

ScenarioRunner::ScenarioRunner(World& world, FrameLoop& loop) : world_(world), loop_(loop) {}

int ScenarioRunner::run(const Scenario& scenario) {
    using Clock = std::chrono::steady_clock;
    const auto startedAt = Clock::now();
    // The world's clock may already have moved before the run, so the summary reports the
    // difference from here.
    const double gameStart = world_.time().time;
    ScenarioContext context(world_, loop_);
    for (const ScenarioStep& step : scenario.steps) {
        try {
            step.action(context);
        } catch (const ScenarioFailure& failure) {
            world_.log().error(scenario.name + ":" + std::to_string(step.line) + ": " +
                               failure.what() + "\n    " + step.text);
            return kFailed;
        }
    }
    double real = std::chrono::duration<double>(Clock::now() - startedAt).count();
    world_.log().info(summary(scenario, context, world_.time().time - gameStart, real));
    return kPassed;
}

}  // namespace engine
