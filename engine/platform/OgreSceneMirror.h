#pragma once

#include <memory>
#include <vector>

#include "engine/platform/OgreStaticBatch.h"

namespace Ogre {
class SceneManager;
class SceneNode;
}  // namespace Ogre
namespace engine {
class RenderComponent;
class Scene;
class Transform;
}  // namespace engine

namespace platform {

class OgreLabelFont;
class OgreMaterials;
class OgreMeshCache;
class OgreParticleLook;
class OgreViews;

// What the mirror's records draw with.
struct MirrorTools {
    Ogre::SceneManager& scene;
    OgreMeshCache& meshes;
    OgreMaterials& materials;
    OgreViews& views;
    OgreLabelFont& font;
    OgreParticleLook& particles;
};

// What OGRE holds for one render component. It lives as long as the component's token.
class MirrorRecord {
  public:
    virtual ~MirrorRecord() = default;
    // Brings the OGRE side in line with the component. Only called while the component lives.
    virtual void sync() = 0;
    bool alive() const { return !token_.expired(); }

  protected:
    explicit MirrorRecord(engine::RenderComponent& component);

  private:
    std::weak_ptr<void> token_;
};

// Places an OGRE node where an engine object is.
void placeNode(Ogre::SceneNode& node, const engine::Transform& transform);

// Keeps OGRE's scene in line with the engine's current scene: each frame it finds the render
// components, makes OGRE objects for new ones, updates them all and drops those of
// components that are gone. Scenery marked static is batched.
class OgreSceneMirror {
  public:
    explicit OgreSceneMirror(MirrorTools tools);
    ~OgreSceneMirror();

    void sync(engine::Scene& scene);
    // Drops everything (the scene is about to go).
    void clear();
    size_t recordCount() const { return records_.size(); }

  private:
    std::unique_ptr<MirrorRecord> makeRecord(engine::RenderComponent& component);

    MirrorTools tools_;
    std::vector<std::unique_ptr<MirrorRecord>> records_;
    OgreStaticBatch statics_;
    unsigned cameraSerial_ = 0;  // cameras of equal depth draw in the order they appeared
};

}  // namespace platform
