/*
 * Merges static mesh renderers into two static geometries, one that casts shadows and one that
 * does not. Each frame, begin, add and end collect a snapshot of every static renderer, and only a
 * snapshot that differs from the built one causes a rebuild. Any change, even one moved object,
 * rebuilds everything, so this suits scenery that rarely changes.
 */
#include "engine/platform/OgreStaticBatch.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreStaticGeometry.h>

#include "engine/core/GameObject.h"
#include "engine/platform/OgreConvert.h"
#include "engine/platform/OgreMaterials.h"
#include "engine/platform/OgreMeshCache.h"

namespace platform {

namespace {
// Batches are cut into cells of this size (metres) so the camera can skip those out of view.
constexpr float kRegionSize = 120.0f;
// Only a renderer's own colour is part of what the batch is built from: shared materials
// change in place without a rebuild.
SurfaceLook ownLook(const engine::MeshRenderer& renderer) {
    // Without an override every item gets the same default look, so editing a shared material
    // leaves the snapshot equal.
    return renderer.colorOverride() ? OgreMaterials::lookOf(renderer) : SurfaceLook{};
}
}  // namespace

OgreStaticBatch::OgreStaticBatch(Ogre::SceneManager& scene, OgreMeshCache& meshes,
                                 OgreMaterials& materials)
    : scene_(scene), meshes_(meshes), materials_(materials) {}

OgreStaticBatch::~OgreStaticBatch() {
    clear();
}

void OgreStaticBatch::begin() {
    seen_.clear();
}

void OgreStaticBatch::add(engine::MeshRenderer& renderer) {
    const engine::Transform& t = renderer.transform();
    // Everything that shapes the result has to be listed here: a property left out could change
    // without a rebuild.
    seen_.push_back({&renderer, renderer.mesh, renderer.sharedMaterial, renderer.colorOverride(),
                     ownLook(renderer), renderer.castShadows, t.position(), t.lossyScale(),
                     t.rotation()});
}

void OgreStaticBatch::end() {
    if (seen_ == built_) return;
    // The snapshot is copied rather than moved, and build reads the copy, so the two lists stay
    // independent when begin empties seen_ next frame.
    built_ = seen_;
    build();
}

void OgreStaticBatch::clear() {
    destroyGeometry();
    seen_.clear();
    // Were the old snapshot kept, an identical one next frame would pass as built although its
    // geometry is gone.
    built_.clear();
}

void OgreStaticBatch::destroyGeometry() {
    // The geometries go before the own materials they draw with. Setting the pointers to null
    // afterwards lets this run again, as when the destructor follows an earlier clear.
    if (casters_) scene_.destroyStaticGeometry(casters_);
    if (others_) scene_.destroyStaticGeometry(others_);
    casters_ = others_ = nullptr;
    for (auto& own : ownMaterials_) materials_.destroy(own.material);
    ownMaterials_.clear();
}

Ogre::StaticGeometry* OgreStaticBatch::makeGeometry(const char* name, bool castShadows) {
    Ogre::StaticGeometry* geometry = scene_.createStaticGeometry(name);
    geometry->setRegionDimensions(Ogre::Vector3(kRegionSize));
    // Shadow casting is set for a whole geometry, not per piece, which is why there are two of
    // them.
    geometry->setCastShadows(castShadows);
    return geometry;
}

Ogre::MaterialPtr OgreStaticBatch::materialOf(const Item& item) {
    bool colours = item.mesh->hasColors();
    if (!item.color) return materials_.shared(item.material, colours);
    const SurfaceLook& look = item.look;
    // Items of equal look and equal use of vertex colours share one material, so ten crates tinted
    // the same red can be merged instead of needing ten materials. Vertex colours count because
    // they decide the kind of material made.
    for (const auto& own : ownMaterials_)
        if (own.look == look && own.vertexColours == colours) return own.material;
    Ogre::MaterialPtr own = materials_.createOwn(colours);
    OgreMaterials::apply(*own, look);
    ownMaterials_.push_back({look, colours, own});
    return own;
}

void OgreStaticBatch::build() {
    destroyGeometry();
    // With no static renderers left, the old geometry is already gone and both pointers stay null.
    if (built_.empty()) return;
    casters_ = makeGeometry("static/casters", true);
    others_ = makeGeometry("static/others", false);
    std::vector<Ogre::Entity*> pieces;
    for (const Item& item : built_) {
        Ogre::Entity* entity = scene_.createEntity(meshes_.meshFor(item.mesh));
        // The material must be set before addEntity, which notes the entity's current material for
        // the batch.
        entity->setMaterial(materialOf(item));
        (item.castShadows ? casters_ : others_)
            ->addEntity(entity, toOgre(item.position), toOgre(item.rotation),
                        scaleToOgre(item.scale));
        pieces.push_back(entity);
    }
    casters_->build();
    others_->build();
    // The entities were only templates, never attached to a node. Once built, the geometries draw
    // from their own buffers and no longer need them.
    for (Ogre::Entity* e : pieces) scene_.destroyEntity(e);
}

}  // namespace platform
