/*
 * Builds in code the puff texture and the two materials that draw particles with it. The
 * constructor fills the pixels, uploads them and only then makes the materials, because
 * makeMaterial() binds puff_. The destructor lets go of the materials before the texture they use.
 */
#include "engine/platform/OgreParticleLook.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
constexpr int kPuffSize = 64;
}

OgreParticleLook::OgreParticleLook() {
    // White, with an alpha that falls from the centre to nothing at the edge.
    std::vector<Ogre::uint8> pixels;
    pixels.reserve(kPuffSize * kPuffSize * 4);
    for (int y = 0; y < kPuffSize; ++y) {
        for (int x = 0; x < kPuffSize; ++x) {
            // The middle of each pixel, moved into the range -1 to 1: column 0 gives 0.5 / 64 * 2
            // - 1 = -0.984.
            float dx = (x + 0.5f) / kPuffSize * 2 - 1, dy = (y + 0.5f) / kPuffSize * 2 - 1;
            // In the corners the distance is about 1.39, so the clamp turns -0.39 into 0.
            float fade = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Squaring softens the edge: halfway out, a fade of 0.5 gives 0.25 * 255, stored as
            // 63.
            auto alpha = static_cast<Ogre::uint8>(fade * fade * 255.0f);
            pixels.insert(pixels.end(), {255, 255, 255, alpha});
        }
    }
    puff_ = Ogre::TextureManager::getSingleton().createManual("particle/puff", Ogre::RGN_INTERNAL,
                                                              Ogre::TEX_TYPE_2D, kPuffSize,
                                                              kPuffSize, 0, Ogre::PF_BYTE_RGBA);
    puff_->getBuffer()->blitFromMemory(
        Ogre::PixelBox(kPuffSize, kPuffSize, 1, Ogre::PF_BYTE_RGBA, pixels.data()));
    alpha_ = makeMaterial("particle/smoke", Ogre::SBT_TRANSPARENT_ALPHA);
    additive_ = makeMaterial("particle/flame", Ogre::SBT_ADD);
}

OgreParticleLook::~OgreParticleLook() {
    // The manager pointers are null once OGRE has shut down; then just the references are dropped.
    if (auto* materials = Ogre::MaterialManager::getSingletonPtr()) {
        materials->remove(alpha_);
        materials->remove(additive_);
    }
    alpha_.reset();
    additive_.reset();
    if (auto* textures = Ogre::TextureManager::getSingletonPtr()) textures->remove(puff_);
    puff_.reset();
}

Ogre::MaterialPtr OgreParticleLook::makeMaterial(const char* name, Ogre::SceneBlendType blend) {
    auto material = Ogre::MaterialManager::getSingleton().create(name, Ogre::RGN_INTERNAL);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    pass->setVertexColourTracking(Ogre::TVC_DIFFUSE);
    pass->setSceneBlending(blend);
    // Puffs overlap, so none may write depth and hide those drawn behind it later.
    pass->setDepthWriteEnabled(false);
    pass->createTextureUnitState()->setTexture(puff_);
    return material;
}

}  // namespace engine
