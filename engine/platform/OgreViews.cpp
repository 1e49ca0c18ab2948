/*
 * Gives each camera view a render target and a place in the drawing order. arrange does the main
 * work: it sorts the views that want to draw, has targetFor find or make their targets, and shows
 * them there. When the scene has a picture of its own, an empty viewport on the window marks the
 * copy's turn, after the cameras and before the interface. Views are hidden from a target before
 * it is destroyed. They are held by plain pointer, so a view must be removed before it dies.
 */
#include "engine/platform/OgreViews.h"

#include <OgreCamera.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRTShaderSystem.h>
#include <OgreRenderTargetListener.h>
#include <OgreRenderTexture.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/OgreCameraView.h"
#include "engine/platform/OgreSceneBlit.h"

namespace engine {

namespace {
// Scales from here up count as full size, so a value a rounding error below 1 does not cost a
// separate picture and a copy.
constexpr float kFullScale = 0.999f;
constexpr float kMinScale = 0.25f;
constexpr int kMinTextureSize = 1;
// The scene's picture is laid on the window in the turn of a viewport of its own, just under the
// interface's, so its cost shows apart in the frame profile; the viewport itself draws nothing.
constexpr int kStretchZOrder = OgreViews::kInterfaceZOrder - 1;
// OGRE draws an object only if its visibility flags share a bit with the viewport's mask, so a
// mask of 0 lets none through.
constexpr Ogre::uint32 kNothing = 0;

void useShaderScheme(Ogre::Viewport& viewport) {
    viewport.setMaterialScheme(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
}
}  // namespace

OgreViews::OgreViews(Ogre::RenderWindow& window, Ogre::SceneManager& interfaceScene,
                     Ogre::RenderTargetListener& listener)
    : window_(window),
      interfaceScene_(interfaceScene),
      listener_(listener),
      interfaceCamera_(interfaceScene.createCamera("interface")),
      blit_(std::make_unique<OgreSceneBlit>(window)) {
    // The pass timer hears of the stretch viewport first, so the copy counts in its time.
    window.addListener(&listener);
    window.addListener(blit_.get());
    interfaceScene.getRootSceneNode()->attachObject(interfaceCamera_);
    interfaceViewport_ = window.addViewport(interfaceCamera_, kInterfaceZOrder);
    // Clearing here would wipe the scene drawn underneath; arrange turns it on only when no camera
    // draws on the screen.
    interfaceViewport_->setClearEveryFrame(false);
    interfaceViewport_->setShadowsEnabled(false);
    interfaceViewport_->setSkiesEnabled(false);
    useShaderScheme(*interfaceViewport_);
}

// Views leave their targets before the textures go, and the interface viewport goes before the
// camera it looks through. The blit is taken off the window's listeners while it still exists,
// since members are destroyed only after this body.
OgreViews::~OgreViews() {
    for (OgreCameraView* v : views_) v->hide();
    destroySceneTarget();
    for (auto& [key, entry] : textures_) destroyTexture(entry);
    window_.removeViewport(kInterfaceZOrder);
    window_.removeListener(&listener_);
    window_.removeListener(blit_.get());
    interfaceScene_.destroyCamera(interfaceCamera_);
}

void OgreViews::remove(OgreCameraView& view) {
    std::erase(views_, &view);
}

void OgreViews::setSceneTarget(float scale, int samples) {
    scale = std::clamp(scale, kMinScale, 1.0f);
    // Both 0 and 1 mean one sample and become 0, so switching between them rebuilds nothing.
    samples = samples > 1 ? samples : 0;
    if (scale == scale_ && samples == samples_ && needsSceneTarget() == bool(sceneTexture_)) return;
    scale_ = scale;
    samples_ = samples;
    rebuildSceneTarget();
}

bool OgreViews::needsSceneTarget() const {
    return scale_ < kFullScale || samples_ > 1;
}

void OgreViews::windowResized() {
    if (sceneTexture_) rebuildSceneTarget();
}

void OgreViews::hideViewsOn(Ogre::RenderTarget& target) {
    for (OgreCameraView* v : views_)
        if (v->target() == &target) v->hide();
}

void OgreViews::destroySceneTarget() {
    if (!sceneTexture_) return;
    // The order matters: views give up their viewports on this target and the blit is handed null
    // before the texture they refer to is removed.
    hideViewsOn(*sceneTexture_->getBuffer()->getRenderTarget());
    blit_->show(nullptr, nullptr);
    window_.removeViewport(kStretchZOrder);
    stretchViewport_ = nullptr;
    Ogre::TextureManager::getSingleton().remove(sceneTexture_);
    sceneTexture_.reset();
}

void OgreViews::rebuildSceneTarget() {
    destroySceneTarget();
    hideViewsOn(window_);  // the screen's cameras move to the new target
    if (!needsSceneTarget()) return;
    // Each side is rounded and kept at 1 or more, since a window can shrink to nothing. A 1366x768
    // window at 0.75 gives 1025x576, as 1024.5 rounds up.
    int w = std::max(kMinTextureSize, int(std::lround(window_.getWidth() * scale_)));
    int h = std::max(kMinTextureSize, int(std::lround(window_.getHeight() * scale_)));
    sceneTexture_ = Ogre::TextureManager::getSingleton().createManual(
        "scene/picture", Ogre::RGN_INTERNAL, Ogre::TEX_TYPE_2D, w, h, 0, Ogre::PF_BYTE_RGBA,
        Ogre::TU_RENDERTARGET, nullptr, false, Ogre::uint(samples_));
    Ogre::RenderTarget* target = sceneTexture_->getBuffer()->getRenderTarget();
    // A multisampled picture is drawn by the copy, just before the window.
    target->setAutoUpdated(samples_ == 0);
    target->addListener(&listener_);
    stretchViewport_ = window_.addViewport(interfaceCamera_, kStretchZOrder);
    stretchViewport_->setClearEveryFrame(false);
    stretchViewport_->setOverlaysEnabled(false);
    stretchViewport_->setShadowsEnabled(false);
    stretchViewport_->setSkiesEnabled(false);
    stretchViewport_->setVisibilityMask(kNothing);
}

Ogre::RenderTarget& OgreViews::targetFor(const engine::RenderTexturePtr& texture) {
    if (!texture) {
        if (sceneTexture_) return *sceneTexture_->getBuffer()->getRenderTarget();
        return window_;
    }
    TextureEntry& entry = textures_[texture.get()];
    int w = std::max(kMinTextureSize, texture->width),
        h = std::max(kMinTextureSize, texture->height);
    // Entries are keyed by address, which a new texture can reuse after the old one died;
    // comparing the weak source catches that. A resize counts too: an entry made at 256x256 and
    // now wanted at 512x512 is destroyed and made again.
    bool stale =
        entry.texture && (entry.source.lock() != texture || int(entry.texture->getWidth()) != w ||
                          int(entry.texture->getHeight()) != h);
    if (stale) destroyTexture(entry);
    if (!entry.texture) {
        entry.source = texture;
        // The address in the name keeps apart two engine textures that share a name, since OGRE
        // refuses a second texture of the same name in a group.
        entry.texture = Ogre::TextureManager::getSingleton().createManual(
            "texture/" + texture->name + "/" +
                std::to_string(reinterpret_cast<std::uintptr_t>(texture.get())),
            Ogre::RGN_INTERNAL, Ogre::TEX_TYPE_2D, w, h, 0, Ogre::PF_BYTE_RGBA,
            Ogre::TU_RENDERTARGET);
        entry.texture->getBuffer()->getRenderTarget()->addListener(&listener_);
    }
    return *entry.texture->getBuffer()->getRenderTarget();
}

void OgreViews::destroyTexture(TextureEntry& entry) {
    if (!entry.texture) return;
    hideViewsOn(*entry.texture->getBuffer()->getRenderTarget());
    Ogre::TextureManager::getSingleton().remove(entry.texture);
    entry.texture.reset();
}

void OgreViews::arrange() {
    std::vector<OgreCameraView*> drawing;
    for (OgreCameraView* v : views_) {
        if (v->wantsToDraw())
            drawing.push_back(v);
        else
            v->hide();
    }
    // Lower depths draw first, so higher ones end up on top, and serials settle ties. Depths 1, 0,
    // 0 with serials 1, 2, 3 draw in the serial order 2, 3, 1.
    std::stable_sort(drawing.begin(), drawing.end(), [](OgreCameraView* a, OgreCameraView* b) {
        if (a->camera().depth != b->camera().depth) return a->camera().depth < b->camera().depth;
        return a->serial() < b->serial();
    });
    // Views that move give up their places first, so no two ever hold the same one.
    std::vector<Ogre::RenderTarget*> targets;
    // Targets are all found before any view is shown, because targetFor may destroy a stale
    // texture and hide the views on it. Places count across all targets together, so those on one
    // target can have gaps but never repeat.
    for (OgreCameraView* v : drawing) targets.push_back(&targetFor(v->camera().targetTexture));
    for (size_t i = 0; i < drawing.size(); ++i)
        if (!drawing[i]->showsAt(*targets[i], int(i))) drawing[i]->hide();
    bool screenDrawn = false;
    for (size_t i = 0; i < drawing.size(); ++i) {
        bool onScreen = !drawing[i]->camera().targetTexture;
        screenDrawn |= onScreen;
        drawing[i]->show(*targets[i], int(i), shadows_ && onScreen, shaderScheme_);
    }
    // With no camera on the screen, the interface clears the window itself.
    interfaceViewport_->setClearEveryFrame(!screenDrawn, Ogre::FBT_COLOUR | Ogre::FBT_DEPTH);
    interfaceViewport_->setBackgroundColour(Ogre::ColourValue::Black);
    // The blit gets the picture only if a camera draws it in this arrangement.
    if (sceneTexture_)
        blit_->show(screenDrawn ? sceneTexture_->getBuffer()->getRenderTarget() : nullptr,
                    stretchViewport_);
    sceneOnScreen_ = screenDrawn;
}

void OgreViews::drawUnseen() {
    if (!sceneTexture_) return;
    // Render textures are drawn before the scene's picture, so a scene that shows one finds it
    // filled. The false keeps update from swapping buffers.
    for (auto& [key, entry] : textures_)
        if (entry.texture) entry.texture->getBuffer()->getRenderTarget()->update(false);
    sceneTexture_->getBuffer()->getRenderTarget()->update(false);
}

void OgreViews::sweep() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            destroyTexture(it->second);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

Ogre::TexturePtr OgreViews::textureOf(const engine::RenderTexture& texture) const {
    auto it = textures_.find(&texture);
    return it == textures_.end() ? Ogre::TexturePtr() : it->second.texture;
}

const engine::RenderTexture* OgreViews::findTexture(const std::string& name) const {
    for (const auto& [key, entry] : textures_) {
        auto source = entry.source.lock();
        // The lock keeps the source alive while its name is read. The key returned owns nothing,
        // so it must not be kept beyond the texture's life.
        if (source && entry.texture && source->name == name) return key;
    }
    return nullptr;
}

std::string OgreViews::passOf(const Ogre::Viewport& viewport) const {
    if (&viewport == interfaceViewport_) return "interface";
    if (&viewport == stretchViewport_) return "upscale";
    const Ogre::RenderTarget* target = viewport.getTarget();
    for (const auto& [key, entry] : textures_) {
        auto source = entry.source.lock();
        if (source && entry.texture && entry.texture->getBuffer()->getRenderTarget() == target)
            return source->name;
    }
    // What remains is a camera's viewport on the window or on the scene's own picture.
    return "scene";
}

}  // namespace engine
