#pragma once

#include <OgreMaterial.h>

#include <vector>

#include "engine/core/render/MeshRenderer.h"
#include "engine/platform/OgreMaterials.h"

namespace Ogre {
class SceneManager;
class StaticGeometry;
}  // namespace Ogre

namespace engine {

class OgreMeshCache;

// Scenery that never moves, merged into a few large batches so it draws in a handful of calls.
// The mirror adds and removes the static renderers as they are enabled and disabled; the batch
// is built again, from its members as they are then, only after its members or a member's
// colour changed.
class OgreStaticBatch {
  public:
    OgreStaticBatch(Ogre::SceneManager& scene, OgreMeshCache& meshes, OgreMaterials& materials);
    ~OgreStaticBatch();

    void add(const engine::MeshRenderer& renderer);
    void remove(const engine::MeshRenderer& renderer);
    // A member's colour changed.
    void changed() { stale_ = true; }
    // Builds the batches again if anything changed since they were built.
    void update();
    void clear();
    size_t size() const { return members_.size(); }

  private:
    void build();
    void destroyGeometry();
    Ogre::StaticGeometry* makeGeometry(const char* name, bool castShadows);
    Ogre::MaterialPtr materialOf(const engine::MeshRenderer& renderer);

    Ogre::SceneManager& scene_;
    OgreMeshCache& meshes_;
    OgreMaterials& materials_;
    std::vector<const engine::MeshRenderer*> members_;
    bool stale_ = false;
    Ogre::StaticGeometry* casters_ = nullptr;
    Ogre::StaticGeometry* others_ = nullptr;
    // Materials for members with a colour of their own; members that look alike share one.
    struct OwnMaterial {
        SurfaceLook look;
        bool vertexColours;
        Ogre::MaterialPtr material;
    };
    std::vector<OwnMaterial> ownMaterials_;
};

}  // namespace engine
