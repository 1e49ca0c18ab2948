#pragma once

namespace engine {

// SIGINT and SIGTERM end the game the ordinary way: the handler only raises a flag that the
// main loop polls, so the loop ends, the world is destroyed and the key store is saved.
// A second signal of the same kind ends the process at once, for a loop that is stuck.
void installExitSignals();
bool exitRequested();
// Forgets a request, for a quit that was called off.
void clearExitRequest();

}  // namespace engine
