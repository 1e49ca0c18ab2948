#pragma once

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class RawImage;
class VideoPlayer;
}  // namespace engine

// The first scene: plays the intro clip, then loads the main menu in the background. The
// intro lasts about 3 s, or 4 s when the clip is not prepared at once, however long the clip.
class IntroVideo : public engine::Component {
  public:
    static constexpr int kMainMenuScene = 1;
    static constexpr float kPrepareWait = 1.0f;  // seconds, one wait and no second check
    static constexpr float kShowFor = 3.0f;      // seconds of the clip before the menu loads

    // ---- Set in the scene ----
    engine::RawImage* imgVid = nullptr;
    engine::VideoPlayer* vid = nullptr;

    engine::Sequence PlayVideo();

    void start() override;
};
