#include "engine/platform/OgreMeshNode.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "engine/core/GameObject.h"
#include "engine/platform/OgreMeshCache.h"
#include "engine/platform/OgreViews.h"

namespace engine {

OgreMeshNode::OgreMeshNode(engine::MeshRenderer& renderer, MirrorTools& tools)
    : renderer_(renderer),
      tools_(tools),
      node_(tools.scene.getRootSceneNode()->createChildSceneNode()) {}

OgreMeshNode::~OgreMeshNode() {
    if (entity_) tools_.scene.destroyEntity(entity_);
    tools_.scene.destroySceneNode(node_);
    tools_.materials.destroy(own_);
}

bool OgreMeshNode::drawable(const engine::MeshRenderer& r) {
    return r.isActiveAndEnabled() && r.mesh && r.mesh->triangleCount() > 0;
}

bool OgreMeshNode::batched(const engine::MeshRenderer& r) {
    return r.isStatic && r.layer == engine::MeshRenderer::kDefaultLayer;
}

void OgreMeshNode::sync() {
    bool visible = drawable(renderer_) && !(renderer_.onlyWithoutShadows && tools_.views.shadows());
    node_->setVisible(visible);
    if (!visible) return;
    if (renderer_.mesh != mesh_) replaceEntity();
    const Ogre::MaterialPtr& material = materialInUse();
    if (material.get() != shown_) {
        entity_->setMaterial(material);
        shown_ = material.get();
    }
    entity_->setCastShadows(renderer_.castShadows);
    entity_->setVisibilityFlags(renderer_.layerBit());
    placement_.place(*node_, renderer_.transform());
}

void OgreMeshNode::replaceEntity() {
    if (entity_) tools_.scene.destroyEntity(entity_);
    mesh_ = renderer_.mesh;
    entity_ = tools_.scene.createEntity(tools_.meshes.meshFor(mesh_));
    node_->attachObject(entity_);
    shown_ = nullptr;
    // Vertex colours or not decides the material's kind: start the own material afresh.
    tools_.materials.destroy(own_);
}

const Ogre::MaterialPtr& OgreMeshNode::materialInUse() {
    bool colours = mesh_->hasColors();
    const auto& override = renderer_.colorOverride();
    if (!override) {
        tools_.materials.destroy(own_);
        return tools_.materials.shared(renderer_.sharedMaterial, colours);
    }
    SurfaceLook look = OgreMaterials::lookOf(renderer_);
    if (!own_) {
        own_ = tools_.materials.createOwn(colours);
        tools_.materials.apply(*own_, look);
        ownLook_ = look;
    } else if (!(look == ownLook_)) {
        tools_.materials.apply(*own_, look);
        ownLook_ = look;
    }
    return own_;
}

}  // namespace engine
