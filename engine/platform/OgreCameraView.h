#pragma once

#include <string>

#include "engine/core/render/Camera.h"
#include "engine/platform/OgreSceneMirror.h"

namespace Ogre {
class Camera;
class RenderTarget;
class Viewport;
}  // namespace Ogre

namespace engine {

// A camera in OGRE and its viewport on the screen or on a render texture. OgreViews decides
// the drawing order; the view keeps its viewport in line with that order.
class OgreCameraView : public MirrorRecord {
  public:
    OgreCameraView(engine::Camera& camera, MirrorTools& tools, unsigned serial);
    ~OgreCameraView() override;
    void sync() override;

    bool wantsToDraw() const { return wantsToDraw_; }
    const engine::Camera& camera() const { return camera_; }
    unsigned serial() const { return serial_; }
    const Ogre::RenderTarget* target() const { return target_; }

    // Draws into target at the given place in its order (lower first), with the shader
    // generator's scheme.
    void show(Ogre::RenderTarget& target, int zOrder, bool shadows, const std::string& scheme);
    bool showsAt(const Ogre::RenderTarget& target, int zOrder) const {
        return viewport_ && target_ == &target && zOrder_ == zOrder;
    }
    // Stops drawing; also called before a target goes away.
    void hide();

  private:
    void applyLens();

    engine::Camera& camera_;
    MirrorTools& tools_;
    unsigned serial_;
    Ogre::SceneNode* node_;
    Ogre::Camera* ogreCamera_;
    Ogre::Viewport* viewport_ = nullptr;
    Ogre::RenderTarget* target_ = nullptr;
    int zOrder_ = 0;
    bool wantsToDraw_ = false;
    bool drawsThisFrame_ = true;
    int framesSincePicture_ = 0;
};

}  // namespace engine
