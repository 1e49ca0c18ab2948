/*
 * Keeps an OGRE camera, on a scene node of its own, in step with an engine camera. In a frame sync
 * comes first: it copies pose and lens and decides whether a new picture is due. Then show applies
 * that decision to the viewport, which it creates on demand and hide removes.
 */
#include "engine/platform/OgreCameraView.h"

#include <OgreCamera.h>
#include <OgreRenderTarget.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/OgreConvert.h"
#include "engine/platform/OgreViews.h"

namespace engine {

OgreCameraView::OgreCameraView(engine::Camera& camera, MirrorTools& tools, unsigned serial)
    : camera_(camera),
      tools_(tools),
      serial_(serial),
      node_(tools.scene.getRootSceneNode()->createChildSceneNode()),
      ogreCamera_(tools.scene.createCamera("camera/" + std::to_string(serial))) {
    node_->attachObject(ogreCamera_);
    ogreCamera_->setAutoAspectRatio(true);
    tools_.views.add(*this);
}

OgreCameraView::~OgreCameraView() {
    // The viewport refers to the OGRE camera, so it goes before the camera is destroyed.
    hide();
    tools_.views.remove(*this);
    tools_.scene.destroyCamera(ogreCamera_);
    tools_.scene.destroySceneNode(node_);
}

void OgreCameraView::sync() {
    wantsToDraw_ = camera_.isActiveAndEnabled();
    if (!wantsToDraw_) return;
    // A new viewport always draws its first picture.
    drawsThisFrame_ = !viewport_ || !camera_.targetTexture ||
                      ++framesSincePicture_ >= std::max(1, camera_.framesPerPicture);
    // With framesPerPicture at 3, the count skips at 1 and 2, then draws at 3 and starts again.
    if (drawsThisFrame_) framesSincePicture_ = 0;
    applyLens();
    // The node takes no scale: a scaled camera would distort the picture.
    node_->setPosition(toOgre(camera_.transform().position()));
    node_->setOrientation(toOgre(camera_.transform().rotation()));
}

void OgreCameraView::applyLens() {
    ogreCamera_->setNearClipDistance(std::max(camera_.nearClip, 0.001f));
    // The far plane stays beyond the near one: near 0.3 with far 0.2 gives 0.31.
    ogreCamera_->setFarClipDistance(std::max(camera_.farClip, camera_.nearClip + 0.01f));
    if (camera_.orthographic) {
        ogreCamera_->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
        // The engine's size is half the view's height, so 5 shows 10 units.
        ogreCamera_->setOrthoWindowHeight(2.0f * camera_.orthographicSize);
    } else {
        ogreCamera_->setProjectionType(Ogre::PT_PERSPECTIVE);
        ogreCamera_->setFOVy(Ogre::Degree(std::clamp(camera_.fieldOfView, 1.0f, 179.0f)));
    }
}

void OgreCameraView::show(Ogre::RenderTarget& target, int zOrder, bool shadows,
                          const std::string& scheme) {
    // OGRE fixes a viewport's target and z-order when it is added, so a change of either means a
    // new viewport.
    if (viewport_ && (&target != target_ || zOrder != zOrder_)) hide();
    const engine::ViewportRect& r = camera_.rect;
    if (!viewport_) {
        viewport_ = target.addViewport(ogreCamera_, zOrder, r.x, r.y, r.width, r.height);
        target_ = &target;
        zOrder_ = zOrder;
        viewport_->setOverlaysEnabled(false);
    }
    if (viewport_->getMaterialScheme() != scheme) viewport_->setMaterialScheme(scheme);
    viewport_->setDimensions(r.x, r.y, r.width, r.height);
    viewport_->setBackgroundColour(toOgre(camera_.backgroundColor));
    bool clearColour = camera_.clear == engine::Camera::Clear::Color;
    viewport_->setClearEveryFrame(
        true, clearColour ? Ogre::FBT_COLOUR | Ogre::FBT_DEPTH : Ogre::FBT_DEPTH);
    viewport_->setShadowsEnabled(shadows);
    viewport_->setVisibilityMask(camera_.cullingMask);
    // When no picture is due, the target keeps its last one.
    viewport_->setAutoUpdated(drawsThisFrame_);
}

void OgreCameraView::hide() {
    // The target finds its viewport by z-order, so it must still exist here.
    if (viewport_) target_->removeViewport(zOrder_);
    viewport_ = nullptr;
    target_ = nullptr;
}

}  // namespace engine
