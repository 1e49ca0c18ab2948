/*
 * Owns the OGRE context, two scene managers (one for the world, one for the interface) and the
 * stores that the scene mirror draws from. Each endFrame copies settings, materials and components
 * into OGRE, cleans up, builds the ImGui frame and then renders. The members depend on one
 * another, so they are made in a fixed order and torn down with the mirror ahead of the stores it
 * uses and the context last.
 */
#include "engine/platform/OgreRenderer.h"

#include <Ogre.h>
#include <OgreOverlaySystem.h>
#include <OgreRTShaderSystem.h>

#include "engine/core/render/RenderSettings.h"
#include "engine/platform/OgreConvert.h"
#include "engine/platform/OgreImGui.h"
#include "engine/platform/OgreLabelFont.h"
#include "engine/platform/OgreMaterials.h"
#include "engine/platform/OgreMeshCache.h"
#include "engine/platform/OgreParticleLook.h"
#include "engine/platform/OgreSceneMirror.h"
#include "engine/platform/OgreViews.h"
#include "engine/platform/SdlWindow.h"

namespace platform {

namespace {
constexpr long kSweepInterval = 300;  // frames between clean-ups of unused meshes and materials
constexpr unsigned kShadowTextureSize = 1024;
constexpr float kShadowDistance = 60.0f;
const Ogre::ColourValue kShadowColour{0.55f, 0.55f, 0.6f};
}  // namespace

OgreRenderer::OgreRenderer(SdlWindow& window, const RenderPreset& preset, engine::Log& log,
                           RenderApi api)
    : window_(window), context_(std::make_unique<OgreContext>(window, api)) {
    Ogre::Root& root = context_->root();
    scene_ = root.createSceneManager();
    interfaceScene_ = root.createSceneManager();
    // The overlay system listens on the interface scene only, so overlays are not drawn again with
    // each view of the world.
    interfaceScene_->addRenderQueueListener(&context_->overlaySystem());
    auto& generator = Ogre::RTShader::ShaderGenerator::getSingleton();
    // The shader generator serves only scene managers it has been told about; both need generated
    // shaders where there is no fixed pipeline.
    generator.addSceneManager(scene_);
    generator.addSceneManager(interfaceScene_);
    meshes_ = std::make_unique<OgreMeshCache>();
    materials_ = std::make_unique<OgreMaterials>();
    font_ = std::make_unique<OgreLabelFont>();
    particles_ = std::make_unique<OgreParticleLook>();
    views_ = std::make_unique<OgreViews>(context_->window(), *interfaceScene_);
    // The mirror keeps references to all of these, so they must exist before it and outlive it.
    mirror_ = std::make_unique<OgreSceneMirror>(
        MirrorTools{*scene_, *meshes_, *materials_, *views_, *font_, *particles_});
    imgui_ = std::make_unique<OgreImGui>(log);
    // Comes last because it passes the shadow and scale settings on to the views.
    setPreset(preset);
}

OgreRenderer::~OgreRenderer() {
    // Everything that holds OGRE objects goes before the context that owns OGRE.
    imgui_.reset();
    // The records give their entities, materials and billboards back through the stores below, so
    // the mirror has to go while those still stand.
    mirror_.reset();
    views_.reset();
    particles_.reset();
    font_.reset();
    materials_.reset();
    meshes_.reset();
    auto& generator = Ogre::RTShader::ShaderGenerator::getSingleton();
    // The generator must forget the scene managers before they are destroyed, or it would be left
    // with dangling pointers.
    generator.removeSceneManager(scene_);
    generator.removeSceneManager(interfaceScene_);
    context_->root().destroySceneManager(interfaceScene_);
    context_->root().destroySceneManager(scene_);
    context_.reset();
}

// Can be called again at any time after construction: it replaces the lighting stage of the
// default scheme rather than adding a second one.
void OgreRenderer::setPreset(const RenderPreset& preset) {
    preset_ = preset;
    auto& generator = Ogre::RTShader::ShaderGenerator::getSingleton();
    auto* state = generator.getRenderState(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
    // The light counts are fixed by the preset. With automatic updates on, they would follow the
    // lights in the scene and shaders would be generated anew as those change.
    state->setLightCountAutoUpdate(false);
    state->setLightCount({preset.pointLights, preset.directionalLights, preset.spotLights});
    // The shader generator lights every pixel unless told to light per vertex.
    if (lighting_) state->removeSubRenderState(lighting_);
    lighting_ = generator.createSubRenderState(preset.perPixelLighting
                                                   ? Ogre::RTShader::PerPixelLighting::Type
                                                   : Ogre::RTShader::FFPLighting::Type);
    state->addTemplateSubRenderState(lighting_);
    // Shaders already generated were built from the old state; invalidating the scheme makes OGRE
    // generate them again when next needed.
    generator.invalidateScheme(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
    if (preset.shadows) {
        scene_->setShadowTechnique(Ogre::SHADOWTYPE_TEXTURE_MODULATIVE);
        scene_->setShadowTextureSize(kShadowTextureSize);
        scene_->setShadowFarDistance(kShadowDistance);
        // Modulative shadows multiply what is already drawn, so a red of 0.8 in shadow becomes 0.8
        // * 0.55 = 0.44. A lighter colour here means weaker shadows.
        scene_->setShadowColour(kShadowColour);
    } else {
        scene_->setShadowTechnique(Ogre::SHADOWTYPE_NONE);
    }
    views_->setShadows(preset.shadows);
    views_->setRenderScale(preset.renderScale);
}

void OgreRenderer::setOverlayDrawer(std::function<void(int width, int height)> drawer) {
    imgui_->setDrawer(std::move(drawer));
}

const engine::UiFonts& OgreRenderer::fonts() const {
    return imgui_->fonts();
}

int OgreRenderer::width() const {
    return int(context_->window().getWidth());
}
int OgreRenderer::height() const {
    return int(context_->window().getHeight());
}

void OgreRenderer::windowResized() {
    // The window takes its new pixel size first; the views, which were built on that window, are
    // told afterwards.
    context_->windowResized(window_.pixelWidth(), window_.pixelHeight());
    views_->windowResized();
}

void OgreRenderer::applySettings(engine::World& world) {
    // A world whose scenes set no lighting of their own draws with the defaults.
    static const engine::RenderSettings kDefaults;
    // Looked up every frame, so changed settings, or a service that has come or gone, show in the
    // next picture.
    const auto* found = world.findService<engine::RenderSettings>();
    const engine::RenderSettings& settings = found ? *found : kDefaults;
    scene_->setAmbientLight(toOgre(settings.ambientColor));
    const engine::Fog& fog = settings.fog;
    // Linear fog grows from start to end. The 0.0f is the density, which this mode ignores.
    if (fog.enabled)
        scene_->setFog(Ogre::FOG_LINEAR, toOgre(fog.color), 0.0f, fog.start, fog.end);
    else
        scene_->setFog(Ogre::FOG_NONE);
}

void OgreRenderer::sweepCaches(long frame) {
    views_->sweep();
    // Views are swept every frame, the other stores only on multiples of the interval: frames 0,
    // 300, 600 and so on.
    if (frame % kSweepInterval != 0) return;
    materials_->sweep();
    meshes_->sweep();
}

// The order matters: shared materials are brought up to date before the records pick them, and the
// sweep follows the mirror, which by then has dropped the records of dead components. ImGui's
// frame is built before renderOneFrame so that it is part of the same picture.
void OgreRenderer::endFrame(engine::World& world) {
    applySettings(world);
    materials_->syncShared();
    mirror_->sync(world.scene());
    sweepCaches(world.time().frameCount);
    Ogre::RenderWindow& window = context_->window();
    imgui_->buildFrame(int(window.getWidth()), int(window.getHeight()));
    context_->root().renderOneFrame();
    imgui_->finishFrame();
}

void OgreRenderer::sceneUnloading(engine::World&) {
    // The records hold engine meshes and materials, so they go first; otherwise the sweeps would
    // find those still in use. This does not wait for the sweep interval.
    mirror_->clear();
    views_->sweep();
    materials_->sweep();
    meshes_->sweep();
}

RgbImage OgreRenderer::capture() {
    Ogre::RenderWindow& window = context_->window();
    RgbImage image;
    image.width = int(window.getWidth());
    image.height = int(window.getHeight());
    // Read as RGBA, the one format every render system (GLES2 too) can copy out.
    std::vector<std::uint8_t> rgba(size_t(image.width) * image.height * 4);
    Ogre::PixelBox box(image.width, image.height, 1, Ogre::PF_BYTE_RGBA, rgba.data());
    window.copyContentsToMemory(Ogre::Box(0, 0, image.width, image.height), box);
    image.pixels.reserve(rgba.size() / 4 * 3);
    for (size_t i = 0; i < rgba.size(); i += 4)
        image.pixels.insert(image.pixels.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    return image;
}

bool OgreRenderer::saveScreenshot(const std::string& path) {
    return writePng(path, capture());
}

void* OgreRenderer::imguiTexture(const engine::RenderTexture& texture) const {
    Ogre::TexturePtr t = views_->textureOf(texture);
    // As with pictures, the id is the texture's handle widened to a pointer; null means the views
    // have no texture for it yet.
    return t ? reinterpret_cast<void*>(static_cast<std::uintptr_t>(t->getHandle())) : nullptr;
}

void* OgreRenderer::imguiTexture(const std::string& name) const {
    const engine::RenderTexture* texture = views_->findTexture(name);
    return texture ? imguiTexture(*texture) : nullptr;
}

size_t OgreRenderer::mirroredCount() const {
    return mirror_->recordCount();
}

}  // namespace platform
