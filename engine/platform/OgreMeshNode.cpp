/*
 * Keeps one OGRE scene node in step with a mesh renderer by comparing what it last applied with
 * what the renderer asks for now. sync() hides the node, or rebuilds the entities whose mesh
 * changed, then chooses a material and places the node. While OGRE draws, objectRendering() picks
 * the near or the far entity for each camera. The shown_ pointer ties the steps together:
 * replacing an entity clears it, which makes sync() set the material again.
 */
#include "engine/platform/OgreMeshNode.h"

#include <OgreCamera.h>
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
    if (farEntity_) tools_.scene.destroyEntity(farEntity_);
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
    // Past this line the mesh is set and has triangles, so entity_ exists after the next step. A
    // hidden node keeps its old mesh, material and place until it is visible again.
    if (!visible) return;
    if (renderer_.mesh != mesh_) replaceEntity();
    const engine::MeshPtr far = renderer_.hasFarModel() ? renderer_.farMesh : nullptr;
    if (far != farMesh_) replaceFarEntity();
    // Without a far model there is nothing to choose between, so the near entity draws at any
    // distance with no listener.
    entity_->setListener(renderer_.hasFarModel() ? this : nullptr);
    const Ogre::MaterialPtr& material = materialInUse();
    for (Ogre::Entity* e : {entity_, farEntity_}) {
        if (!e) continue;
        if (material.get() != shown_) e->setMaterial(material);
        e->setCastShadows(renderer_.castShadows);
        e->setVisibilityFlags(renderer_.layerBit());
    }
    shown_ = material.get();
    placement_.place(*node_, renderer_.transform());
}

bool OgreMeshNode::objectRendering(const Ogre::MovableObject* entity, const Ogre::Camera* camera) {
    const Ogre::Real distance = camera->getDerivedPosition().distance(node_->_getDerivedPosition());
    const bool far = renderer_.drawsFarModelAt(distance, tools_.views.detailReach());
    // Draws the entity that matches the distance: when far is true, the near entity gives true ==
    // false and is skipped, while farEntity_ gives true == true and is drawn.
    return far == (entity == farEntity_);
}

void OgreMeshNode::replaceFarEntity() {
    if (farEntity_) tools_.scene.destroyEntity(farEntity_);
    farEntity_ = nullptr;
    farMesh_ = renderer_.hasFarModel() ? renderer_.farMesh : nullptr;
    shown_ = nullptr;
    if (!farMesh_ || farMesh_->triangleCount() == 0) return;
    farEntity_ = tools_.scene.createEntity(tools_.meshes.meshFor(farMesh_));
    farEntity_->setListener(this);
    node_->attachObject(farEntity_);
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
        // sync() comes here on each visible pass, so the look is applied again only when it
        // differs from the last one.
        tools_.materials.apply(*own_, look);
        ownLook_ = look;
    }
    return own_;
}

}  // namespace engine
