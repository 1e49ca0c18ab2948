#pragma once

#include <OgreMaterial.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/render/Material.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/platform/OgreShaderSchemes.h"
#include "engine/platform/OgreSurfaceTextures.h"

namespace engine {

// What an OGRE material has to show: the engine material's look with the colour in use.
struct SurfaceLook {
    engine::Color color;
    engine::Color emission;
    bool lit = true;
    engine::TexturePtr texture;
    engine::Vec2 tiling{1.0f, 1.0f};
    float specular = 0.0f;
    float shininess = 0.0f;
    float depthBias = 0.0f;
    bool fog = true;
    bool operator==(const SurfaceLook&) const = default;
};

// OGRE materials for the engine's materials. A shared engine material has one OGRE
// material (two if some meshes carry vertex colours) that follows its changes; a renderer
// with a colour of its own gets a material of its own.
class OgreMaterials {
  public:
    explicit OgreMaterials(const OgreShaderSchemes& schemes) : schemes_(schemes) {}
    ~OgreMaterials();

    const Ogre::MaterialPtr& shared(const engine::MaterialPtr& material, bool vertexColours);
    Ogre::MaterialPtr createOwn(bool vertexColours);
    void destroy(Ogre::MaterialPtr& material);
    // Brings every shared OGRE material in line with its engine material.
    void syncShared();
    void sweep();
    void clear();

    static SurfaceLook lookOf(const engine::Material* material);
    // The look of a renderer with a colour of its own.
    static SurfaceLook lookOf(const engine::MeshRenderer& renderer);
    void apply(Ogre::Material& target, const SurfaceLook& look);

  private:
    const OgreShaderSchemes& schemes_;
    struct Entry {
        std::weak_ptr<engine::Material> source;
        Ogre::MaterialPtr material;
        SurfaceLook applied;
    };
    using Key = std::pair<const engine::Material*, bool>;

    Ogre::MaterialPtr create(const std::string& prefix, bool vertexColours);

    void applyTexture(Ogre::Pass& pass, const SurfaceLook& look);

    OgreSurfaceTextures textures_;
    std::map<Key, Entry> entries_;
    unsigned serial_ = 0;
    // What a renderer without a material shows.
    engine::MaterialPtr fallback_ = engine::makeMaterial("default", engine::Color::white());
};

}  // namespace engine
