#pragma once

namespace engine {

// SIGINT, SIGTERM and SIGHUP end the game the ordinary way: the handler only raises a flag that the
// main loop polls, so the loop ends, the world is destroyed and the key store is saved.
// A second signal of the same kind ends the process at once, for a loop that is stuck.
void installExitSignals();
// Logged once the game's loop has taken its first turn: from then on an exit signal ends it
// with a save. Scripts and tests wait for this line before they signal.
inline constexpr const char* kRunningMessage = "The game is running";
bool exitRequested();
// Forgets a request, for a quit that was called off.
void clearExitRequest();

}  // namespace engine
