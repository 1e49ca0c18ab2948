/*
 * Plays the assigned source; without one a press does nothing.
 */
#include "instruments/PressSound.h"

#include "engine/core/audio/AudioSource.h"

void PressSound::Press() {
    if (audio) audio->play();
}
