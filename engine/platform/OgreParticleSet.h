#pragma once

#include "engine/core/render/ParticleEmitter.h"
#include "engine/platform/OgreSceneMirror.h"

namespace Ogre {
class BillboardSet;
}

namespace engine {

// A particle emitter's live particles as camera-facing billboards in world space.
class OgreParticleSet : public MirrorRecord {
  public:
    OgreParticleSet(engine::ParticleEmitter& emitter, MirrorTools& tools);
    ~OgreParticleSet() override;
    void sync() override;

  private:
    engine::ParticleEmitter& emitter_;
    MirrorTools& tools_;
    Ogre::BillboardSet* billboards_;
};

}  // namespace engine
