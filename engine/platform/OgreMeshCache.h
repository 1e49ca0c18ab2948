#pragma once

#include <OgreMesh.h>

#include <memory>
#include <unordered_map>

#include "engine/core/render/Mesh.h"

namespace platform {

// OGRE meshes made from the engine's meshes, once per mesh however many renderers share it.
class OgreMeshCache {
  public:
    ~OgreMeshCache();

    const Ogre::MeshPtr& meshFor(const engine::MeshPtr& mesh);
    // Drops the OGRE meshes whose engine mesh is gone (entities still using one keep it alive).
    void sweep();
    void clear();

  private:
    struct Entry {
        std::weak_ptr<const engine::Mesh> source;
        Ogre::MeshPtr mesh;
    };
    Ogre::MeshPtr build(const engine::Mesh& mesh);
    void release(Entry& entry);

    std::unordered_map<const engine::Mesh*, Entry> entries_;
    unsigned serial_ = 0;
};

}  // namespace platform
