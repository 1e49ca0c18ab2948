/*
 * Merges static renderers into two OGRE static geometries, one that casts shadows and one that
 * does not, since the shadow setting belongs to a whole geometry. Adding, removing or changing a
 * member only marks the batch stale, and update does the rebuild, so many changes cost one build.
 * Members are held as bare pointers, so a renderer has to be removed before it is destroyed.
 */
#include "engine/platform/OgreStaticBatch.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreStaticGeometry.h>

#include "engine/core/GameObject.h"
#include "engine/platform/OgreConvert.h"
#include "engine/platform/OgreMaterials.h"
#include "engine/platform/OgreMeshCache.h"
#include "engine/platform/OgreMeshNode.h"

namespace engine {

namespace {
// Batches are cut into cells of this size (metres) so the camera can skip those out of view.
constexpr float kRegionSize = 120.0f;
}  // namespace

OgreStaticBatch::OgreStaticBatch(Ogre::SceneManager& scene, OgreMeshCache& meshes,
                                 OgreMaterials& materials)
    : scene_(scene), meshes_(meshes), materials_(materials) {}

OgreStaticBatch::~OgreStaticBatch() {
    clear();
}

void OgreStaticBatch::add(const engine::MeshRenderer& renderer) {
    members_.push_back(&renderer);
    stale_ = true;
}

void OgreStaticBatch::remove(const engine::MeshRenderer& renderer) {
    std::erase(members_, &renderer);
    stale_ = true;
}

void OgreStaticBatch::update() {
    if (!stale_) return;
    stale_ = false;
    build();
}

void OgreStaticBatch::clear() {
    destroyGeometry();
    members_.clear();
    // With no members and no geometry left there is nothing for update to build.
    stale_ = false;
}

void OgreStaticBatch::destroyGeometry() {
    if (casters_) scene_.destroyStaticGeometry(casters_);
    if (others_) scene_.destroyStaticGeometry(others_);
    // The pointers are reset so that this can run again without harm, as when clear is followed by
    // the destructor.
    casters_ = others_ = nullptr;
    // The materials go after the geometries that draw with them.
    for (auto& own : ownMaterials_) materials_.destroy(own.material);
    ownMaterials_.clear();
}

Ogre::StaticGeometry* OgreStaticBatch::makeGeometry(const char* name, bool castShadows) {
    Ogre::StaticGeometry* geometry = scene_.createStaticGeometry(name);
    geometry->setRegionDimensions(Ogre::Vector3(kRegionSize));
    geometry->setCastShadows(castShadows);
    return geometry;
}

Ogre::MaterialPtr OgreStaticBatch::materialOf(const engine::MeshRenderer& renderer) {
    bool colours = renderer.mesh->hasColors();
    // Without a colour override the member uses the shared material, which ownMaterials_ does not
    // track and destroyGeometry leaves alone.
    if (!renderer.colorOverride()) return materials_.shared(renderer.sharedMaterial, colours);
    SurfaceLook look = OgreMaterials::lookOf(renderer);
    // Both the look and the use of vertex colours must match: three members with one look, of
    // which one has vertex colours, need two materials.
    for (const auto& own : ownMaterials_)
        if (own.look == look && own.vertexColours == colours) return own.material;
    Ogre::MaterialPtr own = materials_.createOwn(colours);
    materials_.apply(*own, look);
    ownMaterials_.push_back({look, colours, own});
    return own;
}

void OgreStaticBatch::build() {
    destroyGeometry();
    if (members_.empty()) return;
    casters_ = makeGeometry("static/casters", true);
    others_ = makeGeometry("static/others", false);
    std::vector<Ogre::Entity*> pieces;
    for (const engine::MeshRenderer* r : members_) {
        // A member that cannot be drawn now stays in members_ and is tested again at the next
        // build.
        if (!OgreMeshNode::drawable(*r)) continue;
        Ogre::Entity* entity = scene_.createEntity(meshes_.meshFor(r->mesh));
        entity->setMaterial(materialOf(*r));
        const engine::Transform& t = r->transform();
        (r->castShadows ? casters_ : others_)
            ->addEntity(entity, toOgre(t.position()), toOgre(t.rotation()),
                        scaleToOgre(t.lossyScale()));
        pieces.push_back(entity);
    }
    casters_->build();
    others_->build();
    // The entities were never attached to a node and so never drew; they only carried mesh and
    // material into the geometries.
    for (Ogre::Entity* e : pieces) scene_.destroyEntity(e);
}

}  // namespace engine
