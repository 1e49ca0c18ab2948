/*
 * Owns the OGRE context, two scene managers and the helpers around them, and runs a frame from the
 * world's state to the finished picture. endFrame() syncs the scene, builds the interface, lets
 * OGRE draw and then spends what may be one extra unseen draw on shaders for lights that could be
 * switched. The scheme of shaders follows the light counts: litCounts_ and preparedAround_
 * remember which counts were dealt with, and a new preset clears both. Helpers hold references to
 * one another, so the order in which they are made and destroyed matters.
 */
#include "engine/platform/OgreRenderer.h"

#include <Ogre.h>
#include <OgreOverlaySystem.h>
#include <OgreRTShaderSystem.h>

#include "engine/core/GameObject.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/RenderSettings.h"
#include "engine/platform/FrameProfile.h"
#include "engine/platform/OgreConvert.h"
#include "engine/platform/OgreFrameGrab.h"
#include "engine/platform/OgreImGui.h"
#include "engine/platform/OgreLabelFont.h"
#include "engine/platform/OgreMaterials.h"
#include "engine/platform/OgreMeshCache.h"
#include "engine/platform/OgreParticleLook.h"
#include "engine/platform/OgrePassTimer.h"
#include "engine/platform/OgreSceneMirror.h"
#include "engine/platform/OgreSky.h"
#include "engine/platform/OgreViews.h"
#include "engine/platform/SdlWindow.h"

namespace engine {

namespace {
constexpr long kSweepInterval = 300;  // frames between clean-ups of unused meshes and materials
constexpr unsigned kShadowTextureSize = 1024;
constexpr float kShadowDistance = 60.0f;
const Ogre::ColourValue kShadowColour{0.55f, 0.55f, 0.6f};

// Where the sun is seen: against the way its light shines; high overhead without a sun.
engine::Vec3 towardSun(const engine::RenderSettings& settings) {
    const engine::Light* sun = settings.sun();
    return sun ? -sun->transform().forward() : engine::Vec3::up();
}
}  // namespace

OgreRenderer::OgreRenderer(SdlWindow& window, const RenderPreset& preset, engine::Log& log,
                           RenderApi api)
    : window_(window), context_(std::make_unique<OgreContext>(window, api)) {
    Ogre::Root& root = context_->root();
    scene_ = root.createSceneManager();
    interfaceScene_ = root.createSceneManager();
    // The overlay system listens to the interface's scene alone, so overlays are not drawn with
    // the 3D scene.
    interfaceScene_->addRenderQueueListener(&context_->overlaySystem());
    auto& generator = Ogre::RTShader::ShaderGenerator::getSingleton();
    generator.addSceneManager(scene_);
    generator.addSceneManager(interfaceScene_);
    profile_ = std::make_unique<FrameProfile>();
    // The timer needs the views for pass names and the views need the timer, so the lambda reads
    // views_ when it is called. It must not run before views_ is made below.
    passTimer_ = std::make_unique<OgrePassTimer>(
        *profile_, [this](const Ogre::Viewport& viewport) { return views_->passOf(viewport); });
    meshes_ = std::make_unique<OgreMeshCache>();
    materials_ = std::make_unique<OgreMaterials>(schemes_);
    font_ = std::make_unique<OgreLabelFont>();
    particles_ = std::make_unique<OgreParticleLook>();
    views_ = std::make_unique<OgreViews>(context_->window(), *interfaceScene_, *passTimer_);
    // The mirror gets references to these helpers, so it is made after them and destroyed before
    // them.
    mirror_ = std::make_unique<OgreSceneMirror>(
        MirrorTools{*scene_, *meshes_, *materials_, *views_, *font_, *particles_, lights_});
    imgui_ = std::make_unique<OgreImGui>(log);
    grab_ = std::make_unique<OgreFrameGrab>(context_->window());
    sky_ = std::make_unique<OgreSky>(*scene_);
    root.addFrameListener(grab_.get());
    // Comes last because it passes the preset on to views_, which must exist by then.
    setPreset(preset);
}

OgreRenderer::~OgreRenderer() {
    // Everything that holds OGRE objects goes before the context that owns OGRE.
    context_->root().removeFrameListener(grab_.get());
    grab_.reset();
    sky_.reset();
    imgui_.reset();
    mirror_.reset();
    views_.reset();
    passTimer_.reset();
    particles_.reset();
    font_.reset();
    materials_.reset();
    meshes_.reset();
    auto& generator = Ogre::RTShader::ShaderGenerator::getSingleton();
    // The shader generator lets go of both scenes while they still exist.
    generator.removeSceneManager(scene_);
    generator.removeSceneManager(interfaceScene_);
    context_->root().destroySceneManager(interfaceScene_);
    context_->root().destroySceneManager(scene_);
    context_.reset();
}

void OgreRenderer::setPreset(const RenderPreset& preset) {
    preset_ = preset;
    forgetPreparedSchemes();
    // Forces a new choice of scheme even if the light counts stay the same, since the preset also
    // decides on per-pixel lighting.
    litCounts_.reset();
    useLitScheme();
    if (preset.shadows) {
        // Modulative shadows multiply what is already drawn by the shadow colour: a red of 0.8 in
        // shadow becomes 0.8 * 0.55 = 0.44.
        scene_->setShadowTechnique(Ogre::SHADOWTYPE_TEXTURE_MODULATIVE);
        scene_->setShadowTextureSize(kShadowTextureSize);
        scene_->setShadowFarDistance(kShadowDistance);
        scene_->setShadowColour(kShadowColour);
    } else {
        scene_->setShadowTechnique(Ogre::SHADOWTYPE_NONE);
    }
    views_->setShadows(preset.shadows);
    views_->setDetailReach(preset.detailReach);
    views_->setSceneTarget(preset.renderScale, preset.multisamples);
}

void OgreRenderer::setOverlayDrawer(std::function<void(int width, int height)> drawer) {
    imgui_->setDrawer(std::move(drawer));
}

const engine::UiFonts& OgreRenderer::fonts() const {
    return imgui_->fonts();
}

std::string OgreRenderer::deviceName() const {
    const Ogre::RenderSystem* system = context_->root().getRenderSystem();
    const Ogre::RenderSystemCapabilities* caps = system ? system->getCapabilities() : nullptr;
    return caps ? caps->getDeviceName() : std::string();
}

ImGuiPictureAtlas& OgreRenderer::pictureAtlas() {
    return imgui_->pictures();
}

int OgreRenderer::width() const {
    return int(context_->window().getWidth());
}
int OgreRenderer::height() const {
    return int(context_->window().getHeight());
}

void OgreRenderer::windowResized() {
    context_->windowResized(window_.pixelWidth(), window_.pixelHeight());
    views_->windowResized();
}

void OgreRenderer::applySettings(engine::World& world) {
    // A world whose scenes set no lighting of their own draws with the defaults.
    static const engine::RenderSettings kDefaults;
    const auto* found = world.findService<engine::RenderSettings>();
    const engine::RenderSettings& settings = found ? *found : kDefaults;
    scene_->setAmbientLight(toOgre(settings.ambientColor));
    sky_->update(settings.sky, towardSun(settings));
    const engine::Fog& fog = settings.fog;
    // Both scenes take the same fog: the shader generator compares its fog with that of the
    // scene it draws, and scenes that differ made it write every shader again each frame. The
    // interface's picture lies at the camera, nearer than any fog starts.
    for (Ogre::SceneManager* scene : {scene_, interfaceScene_}) {
        // Linear fog runs from none at fog.start to full at fog.end; the density of 0 plays no
        // part in it.
        if (fog.enabled)
            scene->setFog(Ogre::FOG_LINEAR, toOgre(fog.color), 0.0f, fog.start, fog.end);
        else
            scene->setFog(Ogre::FOG_NONE);
    }
}

void OgreRenderer::prepareSwitchedLights() {
    // Nothing to do if the switched schemes around the current light counts are all ready, or
    // while the scene is not on screen.
    if (preparedAround_ == litCounts_ || !views_->sceneOnScreen()) return;
    for (const OgreLightBudget::Counts& counts : lights_.switchedCounts(preset_)) {
        const std::string& scheme = schemes_.schemeFor(preset_.perPixelLighting, counts);
        // insert() reports false for a scheme already in the set, so each is drawn once until the
        // set is cleared.
        if (!preparedSchemes_.insert(scheme).second) continue;
        // Drawing once with the other scheme gets its shaders made. The lit scheme is put back and
        // the views arranged again before returning, or the next frame would show the wrong
        // lighting.
        views_->setShaderScheme(scheme);
        views_->arrange();
        views_->drawUnseen();
        views_->setShaderScheme(*litScheme_);
        views_->arrange();
        return;
    }
    // Reached only when the loop found no scheme left to prepare; until the light counts change,
    // later calls stop at the first test.
    preparedAround_ = litCounts_;
}

void OgreRenderer::forgetPreparedSchemes() {
    preparedSchemes_.clear();
    preparedAround_.reset();
}

void OgreRenderer::useLitScheme() {
    const OgreLightBudget::Counts counts = lights_.shaderCounts(preset_);
    // An empty litCounts_ equals no counts, so after a reset this goes on to choose a scheme.
    if (counts == litCounts_) return;
    litCounts_ = counts;
    // Keeps a pointer to the string that schemes_ hands out, not a copy, so that string must stay
    // where it is for as long as the scheme is in use.
    litScheme_ = &schemes_.schemeFor(preset_.perPixelLighting, counts);
    views_->setShaderScheme(*litScheme_);
}

void OgreRenderer::sweepCaches(long frame) {
    views_->sweep();
    // Views are swept on each call, but materials and meshes only at frames 0, 300, 600 and so on.
    if (frame % kSweepInterval != 0) return;
    materials_->sweep();
    meshes_->sweep();
}

void OgreRenderer::syncScene(engine::World& world) {
    applySettings(world);
    materials_->syncShared();
    mirror_->sync(world);
    // The mirror works with lights_ too, so the lights are counted after it has synced; the scheme
    // then fits the frame about to be drawn.
    useLitScheme();
    sweepCaches(world.time().frameCount);
}

void OgreRenderer::endFrame(engine::World& world) {
    profile_->beginFrame();
    syncScene(world);
    Ogre::RenderWindow& window = context_->window();
    // The interface has to be built before renderOneFrame(), which draws it along with the scene.
    imgui_->buildFrame(int(window.getWidth()), int(window.getHeight()));
    profile_->beginDrawing();
    context_->root().renderOneFrame();
    imgui_->finishFrame();
    profile_->endFrame();
    // Left until the frame is drawn, so the extra draw cannot change the picture just made.
    prepareSwitchedLights();
}

void OgreRenderer::sceneUnloading(engine::World&) {
    forgetPreparedSchemes();
    // The mirror goes first because its records hold on to meshes; the sweeps after it can then
    // find what is no longer used, without waiting for the next 300-frame sweep.
    mirror_->clear();
    views_->sweep();
    materials_->sweep();
    meshes_->sweep();
}

RgbImage OgreRenderer::capture() {
    return OgreFrameGrab::read(context_->window());
}

void OgreRenderer::keepNextFrame() {
    grab_->grabNext();
}

bool OgreRenderer::saveScreenshot(const std::string& path, std::string* problem) {
    const auto& kept = grab_->grabbed();
    // A kept frame wins over the window's present content; capture() runs only when there is none.
    return writePng(path, kept ? *kept : capture(), problem);
}

void* OgreRenderer::imguiTexture(const engine::RenderTexture& texture) const {
    Ogre::TexturePtr t = views_->textureOf(texture);
    // The handle becomes ImGui's id, as for pictures; a texture the views do not have yet gives
    // null.
    return t ? reinterpret_cast<void*>(static_cast<std::uintptr_t>(t->getHandle())) : nullptr;
}

void* OgreRenderer::imguiTexture(const std::string& name) const {
    // A name the views do not know gives null, the same answer as for a texture not there yet.
    const engine::RenderTexture* texture = views_->findTexture(name);
    return texture ? imguiTexture(*texture) : nullptr;
}

size_t OgreRenderer::mirroredCount() const {
    return mirror_->recordCount();
}

}  // namespace engine
