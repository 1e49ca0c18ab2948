#pragma once

#include <OgreTexture.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/render/RenderTexture.h"

namespace Ogre {
class Camera;
class RenderTarget;
class RenderTargetListener;
class RenderWindow;
class SceneManager;
class Viewport;
}  // namespace Ogre

namespace engine {

class OgreCameraView;
class OgreSceneBlit;

// Where cameras draw. The screen's cameras draw into the window, or, with a render scale
// below 1 or several samples a pixel, into a picture of their own that is filtered onto the
// window by a frame buffer copy. Render textures are made
// for the cameras that want them. On top of everything sits the interface viewport, whose
// overlay draws the 2D interface at the window's full resolution.
class OgreViews {
  public:
    static constexpr int kInterfaceZOrder = 10000;

    // The listener hears of every viewport drawn, on the window and on each texture.
    OgreViews(Ogre::RenderWindow& window, Ogre::SceneManager& interfaceScene,
              Ogre::RenderTargetListener& listener);
    ~OgreViews();
    OgreViews(const OgreViews&) = delete;
    OgreViews& operator=(const OgreViews&) = delete;

    void add(OgreCameraView& view) { views_.push_back(&view); }
    void remove(OgreCameraView& view);

    // The screen's cameras draw at this fraction of the window's resolution, taking this many
    // samples a pixel (0 or 1: one).
    void setSceneTarget(float scale, int samples);
    float renderScale() const { return scale_; }
    void setShadows(bool on) { shadows_ = on; }
    // The shader generator's scheme the cameras draw the scene with.
    void setShaderScheme(const std::string& scheme) { shaderScheme_ = scheme; }
    bool shadows() const { return shadows_; }
    // A share of each model's far-model distance: within it a camera draws the detailed model.
    void setDetailReach(float share) { detailReach_ = share; }
    float detailReach() const { return detailReach_; }
    void windowResized();

    // Puts every camera that wants to draw on its target, in order of depth.
    void arrange();
    // Whether the last arrangement has a camera drawing the scene for the screen.
    bool sceneOnScreen() const { return sceneOnScreen_; }
    // Draws what the cameras see into their textures and the scene's own picture, shown
    // nowhere, so that OGRE and the driver make whatever they need for it. Nothing without a
    // picture of the scene apart from the window.
    void drawUnseen();
    // Drops render textures whose engine texture is gone.
    void sweep();

    // The OGRE texture behind an engine render texture, if a camera has drawn into it.
    Ogre::TexturePtr textureOf(const engine::RenderTexture& texture) const;
    // A live render texture a camera draws into, by name.
    const engine::RenderTexture* findTexture(const std::string& name) const;
    // What a viewport draws: "scene" for the screen's cameras, "upscale" for the stretch of
    // their smaller picture, "interface", or the name of the render texture it draws into.
    std::string passOf(const Ogre::Viewport& viewport) const;

  private:
    struct TextureEntry {
        std::weak_ptr<engine::RenderTexture> source;
        Ogre::TexturePtr texture;
    };
    Ogre::RenderTarget& targetFor(const engine::RenderTexturePtr& texture);
    void hideViewsOn(Ogre::RenderTarget& target);
    bool needsSceneTarget() const;
    void rebuildSceneTarget();
    void destroySceneTarget();
    void destroyTexture(TextureEntry& entry);

    Ogre::RenderWindow& window_;
    Ogre::SceneManager& interfaceScene_;
    Ogre::RenderTargetListener& listener_;
    Ogre::Camera* interfaceCamera_;
    Ogre::Viewport* interfaceViewport_;
    std::vector<OgreCameraView*> views_;
    std::map<const engine::RenderTexture*, TextureEntry> textures_;
    float scale_ = 1.0f;
    int samples_ = 0;
    bool shadows_ = false;
    float detailReach_ = 1.0f;
    std::string shaderScheme_;
    bool sceneOnScreen_ = false;
    // With a render scale or samples: the scene's picture and what lays it on the window.
    std::unique_ptr<OgreSceneBlit> blit_;
    Ogre::TexturePtr sceneTexture_;
    Ogre::Viewport* stretchViewport_ = nullptr;
};

}  // namespace engine
