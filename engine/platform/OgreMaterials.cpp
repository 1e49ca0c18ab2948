/*
 * Builds OGRE materials from engine materials and keeps them in step. Shared ones live in
 * entries_, keyed by engine material and vertex-colour flag: shared creates them on first use,
 * syncShared rewrites those whose look has changed, and sweep drops those whose engine material is
 * gone. Materials from createOwn are not tracked here, so their holder has to apply looks to them
 * and destroy them. Every look is written by apply, which has the shaders made again only when the
 * change affects their structure.
 */
#include "engine/platform/OgreMaterials.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRTShaderSystem.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include "engine/platform/OgreConvert.h"

namespace engine {

namespace {
// Alpha from here up counts as opaque, so 0.9995 is drawn without blending and still writes depth.
constexpr float kOpaque = 0.999f;
// Depth bias in the depth buffer's smallest steps, and for slopes seen edge-on, per unit of
// the material's bias.
constexpr float kBiasSteps = 4.0f;
constexpr float kSlopeBias = 1.0f;
}  // namespace

OgreMaterials::~OgreMaterials() {
    clear();
}

SurfaceLook OgreMaterials::lookOf(const engine::Material* material) {
    if (!material) {
        SurfaceLook plain;
        plain.emission = engine::Color::black();
        return plain;
    }
    return {material->color,     material->emission,  material->lit,
            material->texture,   material->tiling,    material->specular,
            material->shininess, material->depthBias, material->fog};
}

// Only the colour and emission come from the renderer; texture, tiling, highlights, bias and fog
// stay the shared material's.
SurfaceLook OgreMaterials::lookOf(const engine::MeshRenderer& renderer) {
    SurfaceLook look = lookOf(renderer.sharedMaterial.get());
    look.color = renderer.color();
    look.emission = renderer.emission();
    return look;
}

namespace {
// What the shader generator builds a material's shaders from: when it changes, they must be
// made again (colours and blending it takes as they are).
struct ShaderShape {
    bool textured, specular, fogged;
    bool operator==(const ShaderShape&) const = default;
};

// The first pass can speak for the rest because apply writes the same values to every pass. A fog
// override means fog is switched off for this material.
ShaderShape shapeOf(const Ogre::Material& material) {
    const Ogre::Pass& pass = *material.getTechnique(0)->getPass(0);
    return {pass.getNumTextureUnitStates() > 0, pass.getSpecular() != Ogre::ColourValue::Black,
            !pass.getFogOverride()};
}
}  // namespace

void OgreMaterials::apply(Ogre::Material& target, const SurfaceLook& look) {
    // Taken before the passes are changed, or there would be nothing to compare with at the end.
    const ShaderShape before = shapeOf(target);
    // Black keeps the look's alpha, so an unlit surface can still be see-through.
    const engine::Color black{0, 0, 0, look.color.a};
    // An unlit surface takes no light: all of its colour is its own glow.
    engine::Color glow = look.emission;
    // A colour of (0.5, 0.2, 0) with emission (0.1, 0, 0) glows as (0.6, 0.2, 0).
    if (!look.lit) glow = {look.color.r + glow.r, look.color.g + glow.g, look.color.b + glow.b, 1};
    bool seeThrough = look.color.a < kOpaque;
    for (Ogre::Technique* technique : target.getTechniques()) {
        for (Ogre::Pass* pass : technique->getPasses()) {
            pass->setAmbient(toOgre(look.lit ? look.color : black));
            pass->setDiffuse(toOgre(look.lit ? look.color : black));
            float highlight = look.lit ? look.specular : 0.0f;
            // Alpha stays 1 because shapeOf compares with ColourValue::Black, whose alpha is 1: a
            // highlight of 0 then counts as no specular.
            pass->setSpecular(highlight, highlight, highlight, 1.0f);
            pass->setShininess(look.shininess);
            pass->setSelfIllumination(toOgre(glow));
            pass->setSceneBlending(seeThrough ? Ogre::SBT_TRANSPARENT_ALPHA : Ogre::SBT_REPLACE);
            // A see-through surface that wrote depth would hide other see-through ones drawn after
            // it.
            pass->setDepthWriteEnabled(!seeThrough);
            pass->setDepthBias(look.depthBias * kBiasSteps, look.depthBias * kSlopeBias);
            // Without an override the pass follows the scene's fog; overriding it with FOG_NONE
            // keeps the surface clear of it.
            if (look.fog)
                pass->setFog(false);
            else
                pass->setFog(true, Ogre::FOG_NONE);
            applyTexture(*pass, look);
        }
    }
    // A change of colour alone leaves the shape equal and keeps the shaders; gaining a texture or
    // losing its highlight does not.
    if (shapeOf(target) != before) schemes_.invalidate(target);
}

void OgreMaterials::applyTexture(Ogre::Pass& pass, const SurfaceLook& look) {
    // The code below reads look.texture, so a look without one has to come back from here as null.
    Ogre::TexturePtr texture = textures_.textureFor(look.texture);
    if (!texture) {
        pass.removeAllTextureUnitStates();
        return;
    }
    Ogre::TextureUnitState* unit = pass.getNumTextureUnitStates() > 0
                                       ? pass.getTextureUnitState(0)
                                       : pass.createTextureUnitState();
    unit->setTexture(texture);
    unit->setTextureAddressingMode(look.texture->repeat ? Ogre::TextureUnitState::TAM_WRAP
                                                        : Ogre::TextureUnitState::TAM_CLAMP);
    unit->setTextureFiltering(Ogre::TFO_TRILINEAR);
    // OGRE's own texture scale works about the texture's middle: the tiling multiplies the
    // coordinates from their origin instead, so that metres on the ground stay where they are.
    Ogre::Matrix4 tiling = Ogre::Matrix4::IDENTITY;
    // With a tiling of 4, a coordinate of 0.5 becomes 2 and 0 stays 0.
    tiling[0][0] = look.tiling.x;
    tiling[1][1] = look.tiling.y;
    unit->setTextureTransform(tiling);
}

Ogre::MaterialPtr OgreMaterials::create(const std::string& prefix, bool vertexColours) {
    // Names must be unique within the manager; the serial is shared by both prefixes and never
    // reused.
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
    // A new key gets an empty entry, filled below. The map keeps entries in place, so the returned
    // reference holds until sweep or clear erases it.
    Entry& entry = entries_[{material.get(), vertexColours}];
    // A new engine material can be allocated at a dead one's address and find its entry; the
    // expired source gives that away, and the OGRE material is made afresh.
    if (entry.material && entry.source.expired()) destroy(entry.material);
    if (!entry.material) {
        entry.source = material;
        entry.material = create("material/", vertexColours);
        // Remembered so that syncShared can tell whether anything has changed since.
        entry.applied = lookOf(material.get());
        apply(*entry.material, entry.applied);
    }
    return entry.material;
}

Ogre::MaterialPtr OgreMaterials::createOwn(bool vertexColours) {
    return create("own/", vertexColours);
}

void OgreMaterials::destroy(Ogre::MaterialPtr& material) {
    // The manager may already be gone at shutdown; then only our own reference is dropped.
    if (material && Ogre::MaterialManager::getSingletonPtr())
        Ogre::MaterialManager::getSingleton().remove(material);
    material.reset();
}

void OgreMaterials::syncShared() {
    for (auto& [key, entry] : entries_) {
        auto source = entry.source.lock();
        // Entries whose engine material is gone are left for sweep.
        if (!source || !entry.material) continue;
        SurfaceLook look = lookOf(source.get());
        if (look == entry.applied) continue;
        apply(*entry.material, look);
        entry.applied = look;
    }
}

void OgreMaterials::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            destroy(it->second.material);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    // Comes last because each entry's applied look holds its engine texture; erasing the entry
    // lets that reference go first.
    textures_.sweep();
}

void OgreMaterials::clear() {
    for (auto& [key, entry] : entries_) destroy(entry.material);
    entries_.clear();
    textures_.clear();
}

}  // namespace engine
