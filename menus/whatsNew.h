#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

// The news of this version, shown once: until its panel is closed with Ok, every start of the
// scene shows it. The version text is the key that remembers it.
class whatsNew : public engine::Component {
  public:
    // ---- Kept by the panel ----
    std::string vrs;  // the application's version text

    // ---- Set in the scene ----
    engine::Text* versTxt = nullptr;
    engine::GameObject* wn = nullptr;
    // A panel the news wait for, one panel at a time: they show once it has closed.
    const engine::Animator* after = nullptr;

    void start() override;
    void update() override;
    void Ok();

  private:
    bool due_ = false;
};
