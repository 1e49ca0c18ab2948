#include "engine/core/ExitSignals.h"

#include <signal.h>

#include <atomic>

namespace engine {

namespace {

// A signal handler can reach nothing but a global; a lock-free atomic is safe to set in one.
std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void onExitSignal(int) {
    requested.store(true);
}

}  // namespace

void installExitSignals() {
    struct sigaction action {};
    action.sa_handler = onExitSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the handler runs once, the next signal has its default effect.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    // SIGHUP comes from a terminal that was closed: the player left, as with SIGTERM.
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool exitRequested() {
    return requested.load();
}

void clearExitRequest() {
    requested.store(false);
}

}  // namespace engine
