#pragma once

#include <OgreMaterial.h>
#include <OgreMovableObject.h>

#include "engine/core/render/MeshRenderer.h"
#include "engine/platform/OgreMaterials.h"
#include "engine/platform/OgreSceneMirror.h"

namespace Ogre {
class Entity;
}

namespace engine {

// A mesh renderer that can move, in OGRE: a node with an entity, and a second entity for its
// far model if it has one; each camera draws the one for its distance. Static scenery is drawn
// by the batch instead and has none.
class OgreMeshNode : public MirrorRecord, private Ogre::MovableObject::Listener {
  public:
    OgreMeshNode(engine::MeshRenderer& renderer, MirrorTools& tools);
    ~OgreMeshNode() override;
    void sync() override;

    // True if the renderer has something to show right now.
    static bool drawable(const engine::MeshRenderer& renderer);
    // Static scenery on the default layer goes into the static batches instead of a node.
    static bool batched(const engine::MeshRenderer& renderer);

  private:
    void replaceEntity();
    void replaceFarEntity();
    // Whether this camera draws the entity: the near one inside the far model's distance (as
    // far as the preset's detail reaches), the far one beyond it.
    bool objectRendering(const Ogre::MovableObject* entity, const Ogre::Camera* camera) override;
    const Ogre::MaterialPtr& materialInUse();

    engine::MeshRenderer& renderer_;
    MirrorTools& tools_;
    Ogre::SceneNode* node_;
    NodePlacement placement_;
    Ogre::Entity* entity_ = nullptr;
    engine::MeshPtr mesh_;
    Ogre::Entity* farEntity_ = nullptr;
    engine::MeshPtr farMesh_;
    Ogre::MaterialPtr own_;  // while the renderer has a colour of its own
    SurfaceLook ownLook_;
    const Ogre::Material* shown_ = nullptr;
};

}  // namespace engine
