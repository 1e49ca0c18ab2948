#pragma once

#include <OgreMaterial.h>
#include <OgreTexture.h>

#include "engine/core/render/ParticleEmitter.h"

namespace engine {

// What particles are drawn with: a soft round puff texture made by code, blended either
// over the scene (smoke) or added to it (flame).
class OgreParticleLook {
  public:
    OgreParticleLook();
    ~OgreParticleLook();

    const Ogre::MaterialPtr& material(engine::ParticleEmitter::Blend blend) const {
        return blend == engine::ParticleEmitter::Blend::Additive ? additive_ : alpha_;
    }

  private:
    Ogre::MaterialPtr makeMaterial(const char* name, Ogre::SceneBlendType blend);

    Ogre::TexturePtr puff_;
    Ogre::MaterialPtr alpha_, additive_;
};

}  // namespace engine
