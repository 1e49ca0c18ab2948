/*
 * Moves the live particles, then spawns new ones at a steady rate whatever the frame time. owed_
 * carries the fraction of a particle not yet due between frames. The transform is read only at
 * birth.
 */
#include "engine/core/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Sums of frame times drift below whole numbers (0.2 added five times gives 0.99999994).
constexpr float kRoundingSlack = 1e-4f;
}  // namespace

void ParticleEmitter::emit(int n) {
    for (int i = 0; i < n; ++i) spawnOne();
}

void ParticleEmitter::spawnOne() {
    // Particles over the limit are dropped, not postponed: update has already taken them off
    // owed_.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Vec3 jitter{random_.range(-1.0f, 1.0f), random_.range(-1.0f, 1.0f), random_.range(-1.0f, 1.0f)};
    Vec3 local = (direction.normalized() + jitter * spread).normalized();
    Particle p;
    p.position = transform().position();
    p.velocity = transform().transformDirection(local) * speed;
    p.lifetime = lifetime;
    particles_.push_back(p);
}

void ParticleEmitter::advance(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEmitter::update() {
    float dt = time().deltaTime;
    if (dt <= 0.0f) return;
    // Runs before emit, so new particles start the frame at age 0.
    advance(dt);
    if (!emitting) {
        // Stops a leftover fraction from counting when emission resumes.
        owed_ = 0.0f;
        return;
    }
    owed_ += rate * dt;
    int due = static_cast<int>(std::floor(owed_ + kRoundingSlack));
    // At rate 30 and 0.05 s, 1.5 are owed: one spawns and 0.5 carries over, so the next frame
    // spawns two.
    owed_ -= float(due);
    emit(due);
}

}  // namespace engine
