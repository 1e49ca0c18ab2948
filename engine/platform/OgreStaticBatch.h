#pragma once

#include <OgreMaterial.h>

#include <optional>
#include <vector>

#include "engine/core/render/MeshRenderer.h"
#include "engine/platform/OgreMaterials.h"

namespace Ogre {
class SceneManager;
class StaticGeometry;
}  // namespace Ogre

namespace platform {

class OgreMeshCache;

// Scenery that never moves, merged into a few large batches so it draws in a handful of calls.
// Each frame the mirror hands over the static renderers it sees; the batch is built again
// only when that set, or a member's look or pose, has changed.
class OgreStaticBatch {
  public:
    OgreStaticBatch(Ogre::SceneManager& scene, OgreMeshCache& meshes, OgreMaterials& materials);
    ~OgreStaticBatch();

    void begin();
    void add(engine::MeshRenderer& renderer);
    void end();
    void clear();
    bool empty() const { return built_.empty(); }

  private:
    struct Item {
        const engine::MeshRenderer* renderer;
        engine::MeshPtr mesh;
        engine::MaterialPtr material;
        std::optional<engine::Color> color;
        SurfaceLook look;
        bool castShadows;
        engine::Vec3 position, scale;
        engine::Quat rotation;
        bool operator==(const Item&) const = default;
    };
    void build();
    void destroyGeometry();
    Ogre::StaticGeometry* makeGeometry(const char* name, bool castShadows);
    Ogre::MaterialPtr materialOf(const Item& item);

    Ogre::SceneManager& scene_;
    OgreMeshCache& meshes_;
    OgreMaterials& materials_;
    std::vector<Item> seen_, built_;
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

}  // namespace platform
