/*
 * Keeps OGRE materials in step with engine materials by reducing each to a SurfaceLook and writing
 * that into the OGRE passes. shared() builds entries on demand, syncShared() rewrites those whose
 * look has changed, and sweep() drops those whose engine material has died. Materials from
 * createOwn() are not entered in the map, so the caller applies their look and destroys them.
 */
#include "engine/platform/OgreMaterials.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

#include "engine/platform/OgreConvert.h"

namespace platform {

namespace {
// Alpha below this counts as see-through, which leaves room for rounding just under 1.
constexpr float kOpaque = 0.999f;
}

OgreMaterials::~OgreMaterials() {
    clear();
}

SurfaceLook OgreMaterials::lookOf(const engine::Material* material) {
    if (!material) return {engine::Color::white(), engine::Color::black(), true};
    return {material->color, material->emission, material->lit};
}

// Only the lit flag comes from the shared material; both colours come from the renderer.
SurfaceLook OgreMaterials::lookOf(const engine::MeshRenderer& renderer) {
    SurfaceLook look = lookOf(renderer.sharedMaterial.get());
    look.color = renderer.color();
    look.emission = renderer.emission();
    return look;
}

void OgreMaterials::apply(Ogre::Material& target, const SurfaceLook& look) {
    const engine::Color black{0, 0, 0, look.color.a};
    // An unlit surface takes no light: all of its colour is its own glow.
    engine::Color glow = look.emission;
    // An unlit colour (0.5, 0.2, 0) with emission (0.1, 0, 0) glows at (0.6, 0.2, 0). Its alpha
    // still reaches the pass through black, which carries the alpha of look.color.
    if (!look.lit) glow = {look.color.r + glow.r, look.color.g + glow.g, look.color.b + glow.b, 1};
    bool seeThrough = look.color.a < kOpaque;
    for (Ogre::Technique* technique : target.getTechniques()) {
        for (Ogre::Pass* pass : technique->getPasses()) {
            pass->setAmbient(toOgre(look.lit ? look.color : black));
            pass->setDiffuse(toOgre(look.lit ? look.color : black));
            pass->setSpecular(Ogre::ColourValue::Black);
            pass->setSelfIllumination(toOgre(glow));
            pass->setSceneBlending(seeThrough ? Ogre::SBT_TRANSPARENT_ALPHA : Ogre::SBT_REPLACE);
            // A see-through surface that wrote depth would hide others drawn after it behind it.
            pass->setDepthWriteEnabled(!seeThrough);
        }
    }
}

Ogre::MaterialPtr OgreMaterials::create(const std::string& prefix, bool vertexColours) {
    // The counter is shared by both prefixes and never reset, so a name is not reused even after
    // clear().
    auto material = Ogre::MaterialManager::getSingleton().create(prefix + std::to_string(++serial_),
                                                                 Ogre::RGN_INTERNAL);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(true);
    // Vertex colours stand in for the material's colour where a mesh has them.
    if (vertexColours) pass->setVertexColourTracking(Ogre::TVC_AMBIENT | Ogre::TVC_DIFFUSE);
    return material;
}

const Ogre::MaterialPtr& OgreMaterials::shared(const engine::MaterialPtr& given,
                                               bool vertexColours) {
    const engine::MaterialPtr& material = given ? given : fallback_;
    Entry& entry = entries_[{material.get(), vertexColours}];
    // The key is a bare address, which a new engine material may reuse after the old one is freed.
    // The expired source reveals that, and the entry is rebuilt instead of showing the old look.
    if (entry.material && entry.source.expired()) destroy(entry.material);
    if (!entry.material) {
        entry.source = material;
        entry.material = create("material/", vertexColours);
        entry.applied = lookOf(material.get());
        apply(*entry.material, entry.applied);
    }
    return entry.material;
}

Ogre::MaterialPtr OgreMaterials::createOwn(bool vertexColours) {
    return create("own/", vertexColours);
}

void OgreMaterials::destroy(Ogre::MaterialPtr& material) {
    // Does nothing to the manager if OGRE has already shut down; the caller's pointer is emptied
    // either way, which shared() relies on to rebuild.
    if (material && Ogre::MaterialManager::getSingletonPtr())
        Ogre::MaterialManager::getSingleton().remove(material);
    material.reset();
}

void OgreMaterials::syncShared() {
    for (auto& [key, entry] : entries_) {
        auto source = entry.source.lock();
        if (!source || !entry.material) continue;
        SurfaceLook look = lookOf(source.get());
        // Comparing with the look last applied spares unchanged materials a rewrite of all their
        // passes.
        if (look == entry.applied) continue;
        apply(*entry.material, look);
        entry.applied = look;
    }
}

void OgreMaterials::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            destroy(it->second.material);
            // erase() returns the next entry, so the loop advances only when nothing was removed.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void OgreMaterials::clear() {
    for (auto& [key, entry] : entries_) destroy(entry.material);
    entries_.clear();
}

}  // namespace platform
