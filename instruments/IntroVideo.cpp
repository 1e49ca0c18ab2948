/*
 * Runs the intro as one sequence begun in start. Without a player the clip part is skipped, yet
 * the wait and the menu load still happen.
 */
#include "instruments/IntroVideo.h"

#include "engine/core/World.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/video/VideoPlayer.h"

void IntroVideo::start() {
    startSequence(PlayVideo());
}

engine::Sequence IntroVideo::PlayVideo() {
    if (vid) {
        vid->prepare();
        if (!vid->isPrepared()) co_await engine::WaitSeconds{kPrepareWait};
        if (imgVid && vid->texture()) imgVid->texture = vid->texture()->name;
        vid->play();
    }
    co_await engine::WaitSeconds{kShowFor};
    world().scenes().loadAsync(kMainMenuScene);
}
