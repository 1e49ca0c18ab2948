/*
 * Checks that the first exit signal sets a flag for the program to poll and hands the signal back
 * to its default action, so that a second one ends the process.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include "engine/core/ExitSignals.h"

using namespace engine;

namespace {

bool hasDefaultAction(int signal) {
    // With a null new action, sigaction() reports the current one and changes nothing.
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler == SIG_DFL;
}

TEST(ExitSignalsTest, SignalRaisesTheFlagOnceThenHasItsDefaultEffect) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        clearExitRequest();
        installExitSignals();
        EXPECT_FALSE(exitRequested());
        EXPECT_FALSE(hasDefaultAction(signal));
        raise(signal);
        EXPECT_TRUE(exitRequested());
        EXPECT_TRUE(hasDefaultAction(signal)) << "a second signal must end a stuck game";
        clearExitRequest();
        EXPECT_FALSE(exitRequested());
    }
    for (int s : {SIGINT, SIGTERM, SIGHUP}) signal(s, SIG_DFL);
}

}  // namespace
