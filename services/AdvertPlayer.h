#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "services/AdvertService.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class Text;
class VideoPlayer;
}  // namespace engine

// Plays a promotional clip over the whole screen with a skip button; once the clip has run
// to its end the skip button gives way to a close button. Ends with Skipped (skip), Finished
// (close after the end) or Failed (a clip that does not open or stops short), then removes
// its overlay. The game's sound is held while it plays.
class AdvertPlayer : public engine::Component {
  public:
    // How far short of its length a clip may stop and still count as watched, in seconds.
    static constexpr double kEndTolerance = 0.25;

    // ---- Set by the overlay's builder ----
    engine::VideoPlayer* video = nullptr;
    engine::RawImage* screen = nullptr;
    engine::GameObject* skipButton = nullptr;
    engine::GameObject* closeButton = nullptr;
    engine::Text* status = nullptr;
    engine::Image* progress = nullptr;
    std::function<void(ShowResult)> ended;

    void Skip();
    void Close();

    void start() override;
    void update() override;
    ~AdvertPlayer() override;

  private:
    void showProgress();
    void reachedEnd();
    void end(ShowResult result);
    void restoreSound();

    float heldVolume_ = -1.0f;  // the game's volume while it is held, -1 when not held
    bool started_ = false;      // the clip has begun playing
    bool watched_ = false;      // and has run to its end
    bool over_ = false;
};
