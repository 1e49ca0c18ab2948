/*
 * Plays the music at start, then pauses it if Music is 1.
 */
#include "instruments/bgMusic.h"

#include "engine/core/KeyStore.h"
#include "engine/core/audio/AudioSource.h"
#include "state/Keys.h"

void bgMusic::start() {
    if (!music) return;
    music->play();
    if (keys().getInt(keys::Music) == 1) music->pause();
}
