#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class TextMesh;
}  // namespace engine

// The drag race's start and clock: a five-second countdown on the gantry's lights and its 3D
// text (4, 3, 2 with light 2, 1 with light 1, GO with light 0), then "DragStart" = 1, which
// sends the opponent off, and the race clock "DragTimer" from then on. After a false start
// ("Dq" = 1) the countdown shows DQ in red with light 2 instead, and GO never comes.
class DragRace : public engine::Component {
  public:
    static constexpr std::int32_t kCountdownSeconds = 5;
    static constexpr int kFrameRate = 80;

    // ---- Set in the scene (the others are kept by the race) ----
    engine::Animator* startWave = nullptr;  // played at GO (the starter's flag drops)
    std::int32_t countdown = kCountdownSeconds;
    std::vector<engine::GameObject*> Lights;    // 3: index 2 lights first (and on a DQ), 0 at GO
    engine::GameObject* SensorStart = nullptr;  // the start line's sensor, hidden at GO
    engine::AudioSource* tik = nullptr;
    engine::AudioSource* Race = nullptr;
    engine::TextMesh* cText = nullptr;
    float Timer = 0.0f;
    std::int32_t StartTimer = 0;

    void start() override;
    void update() override;

  private:
    engine::Sequence count();
    void showLight(std::int32_t index);
    void go();
};
