/*
 * Sets up one render state for each way of lighting and set of light counts, using the scheme's
 * name as the cache key. schemeFor looks the name up in made_ and calls setUp only when it is not
 * there; invalidate walks the same list and so reaches every scheme made so far. Both need the
 * shader generator to exist already.
 */
#include "engine/platform/OgreShaderSchemes.h"

#include <OgreMaterial.h>
#include <OgreRTShaderSystem.h>

#include <algorithm>

namespace engine {

namespace {
// Per pixel with 2 point, 1 directional and 0 spot lights gives "pixel lights 2 point 1
// directional 0 spot".
std::string nameOf(bool perPixel, const OgreLightBudget::Counts& lights) {
    return std::string(perPixel ? "pixel lights " : "vertex lights ") +
           std::to_string(lights.point) + " point " + std::to_string(lights.directional) +
           " directional " + std::to_string(lights.spot) + " spot";
}

void setUp(const std::string& scheme, bool perPixel, const OgreLightBudget::Counts& lights) {
    namespace RT = Ogre::RTShader;
    auto& generator = RT::ShaderGenerator::getSingleton();
    RT::RenderState* state = generator.createOrRetrieveRenderState(scheme).first;
    // Fixed counts: a camera seeing other lights never makes the shaders be written again.
    state->setLightCountAutoUpdate(false);
    // The generator takes the counts in this order: point, directional, spot.
    state->setLightCount({lights.point, lights.directional, lights.spot});
    state->addTemplateSubRenderState(generator.createSubRenderState(
        perPixel ? RT::PerPixelLighting::Type : RT::FFPLighting::Type));
}
}  // namespace

const std::string& OgreShaderSchemes::schemeFor(bool perPixel,
                                                const OgreLightBudget::Counts& lights) {
    std::string name = nameOf(perPixel, lights);
    auto it = std::find(made_.begin(), made_.end(), name);
    if (it != made_.end()) return *it;
    setUp(name, perPixel, lights);
    // The local name is moved away here, so the reference returned has to be to the stored string.
    made_.push_back(std::move(name));
    return made_.back();
}

void OgreShaderSchemes::invalidate(const Ogre::Material& material) const {
    auto& generator = Ogre::RTShader::ShaderGenerator::getSingleton();
    for (const std::string& scheme : made_)
        generator.invalidateMaterial(scheme, material.getName(), material.getGroup());
}

}  // namespace engine
