#pragma once

#include <OgreMesh.h>

#include "engine/core/render/Mesh.h"
#include "engine/platform/PerSourceCache.h"

namespace engine {

// OGRE meshes made from the engine's meshes, once per mesh however many renderers share it.
class OgreMeshCache {
  public:
    OgreMeshCache();

    const Ogre::MeshPtr& meshFor(const engine::MeshPtr& mesh);
    // Drops the OGRE meshes whose engine mesh is gone (entities still using one keep it alive).
    void sweep() { cache_.sweep(); }
    void clear() { cache_.clear(); }

  private:
    Ogre::MeshPtr build(const engine::Mesh& mesh);

    PerSourceCache<engine::Mesh, Ogre::MeshPtr> cache_;
    unsigned serial_ = 0;
};

}  // namespace engine
