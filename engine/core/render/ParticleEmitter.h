#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/render/RenderComponent.h"

namespace engine {

struct Particle {
    Vec3 position;  // world
    Vec3 velocity;  // world, m/s
    float age = 0.0f;
    float lifetime = 1.0f;
    float life() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }  // 0 new, 1 gone
};

// Puffs that leave their object and fade (tyre smoke, the exhaust flame). Particles live in
// world space and age with game time, so they freeze when time does.
class ParticleEmitter : public RenderComponent {
  public:
    enum class Blend { Alpha, Additive };

    Kind kind() const override { return Kind::Particles; }

    bool emitting = false;
    float rate = 20.0f;  // particles per second while emitting
    int maxParticles = 200;
    float lifetime = 1.0f;
    float speed = 1.0f;
    Vec3 direction = Vec3::up();  // local direction the particles leave in
    float spread = 0.3f;          // 0 a straight jet, 1 any direction
    Vec3 gravity;                 // world acceleration; smoke rises with a little +Y
    float startSize = 0.2f, endSize = 1.0f;
    Color startColor = {0.8f, 0.8f, 0.8f, 0.6f}, endColor = {0.8f, 0.8f, 0.8f, 0.0f};
    Blend blend = Blend::Alpha;

    // Starts n particles at once at the object, whether or not the emitter is emitting.
    void emit(int n);
    void clear() { particles_.clear(); }
    const std::vector<Particle>& particles() const { return particles_; }

    Color colorOf(const Particle& p) const { return lerp(startColor, endColor, p.life()); }
    float sizeOf(const Particle& p) const { return lerpf(startSize, endSize, p.life()); }

    void update() override;
    void onDisable() override {
        RenderComponent::onDisable();
        clear();
    }

  private:
    void spawnOne();
    void advance(float dt);

    std::vector<Particle> particles_;
    float owed_ = 0.0f;  // fraction of a particle carried to the next frame
    Random random_;      // its own, so effects never change the game's random numbers
};

}  // namespace engine
