#include "vehicle/BrakeSqueak.h"

#include "engine/core/KeyStore.h"
#include "engine/core/audio/AudioSource.h"
#include "state/Keys.h"
#include "state/SpeedUnits.h"

void BrakeSqueak::update() {
    if (!squeak) return;
    bool squealing = keys().getFloat(keys::CarSpeed) * units::kKphPerMetrePerSecond > kSquealKph &&
                     keys().getInt(keys::Brk) == 1;
    // It starts when the condition becomes true and plays on while it holds.
    if (!squealing)
        squeak->stop();
    else if (!squeak->isPlaying())
        squeak->play();
}
