#include "engine/platform/OgreLightNode.h"

#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/OgreConvert.h"
#include "engine/platform/OgreLightBudget.h"

namespace engine {

namespace {
// The soft edge of a spot light starts at this fraction of its cone.
constexpr float kSpotInnerFraction = 0.8f;

Ogre::Light::LightTypes ogreType(engine::LightType type) {
    switch (type) {
        case engine::LightType::Directional:
            return Ogre::Light::LT_DIRECTIONAL;
        case engine::LightType::Spot:
            return Ogre::Light::LT_SPOTLIGHT;
        case engine::LightType::Point:
            break;
    }
    return Ogre::Light::LT_POINT;
}
}  // namespace

OgreLightNode::OgreLightNode(engine::Light& light, MirrorTools& tools)
    : light_(light),
      tools_(tools),
      node_(tools.scene.getRootSceneNode()->createChildSceneNode()),
      ogreLight_(tools.scene.createLight()) {
    node_->attachObject(ogreLight_);
}

OgreLightNode::~OgreLightNode() {
    report(false, reportedType_);
    tools_.scene.destroyLight(ogreLight_);
    tools_.scene.destroySceneNode(node_);
}

void OgreLightNode::sync() {
    bool on = light_.isActiveAndEnabled() && light_.intensity > 0.0f;
    ogreLight_->setVisible(on);
    report(on, light_.type);
    if (!on) return;
    ogreLight_->setType(ogreType(light_.type));
    engine::Color c = light_.color;
    float i = light_.intensity;
    ogreLight_->setDiffuseColour(c.r * i, c.g * i, c.b * i);
    // Highlights (lacquer, glass) take the light's own colour.
    ogreLight_->setSpecularColour(c.r * i, c.g * i, c.b * i);
    // Falls off with the square of the distance as a fraction of the range, to the falloff's
    // share at the range itself, where OGRE cuts it off.
    float range = std::max(light_.range, 0.01f);
    ogreLight_->setAttenuation(range, 1.0f, 0.0f, std::max(light_.falloff, 0.0f) / (range * range));
    if (light_.type == engine::LightType::Spot) {
        ogreLight_->setSpotlightRange(Ogre::Degree(light_.spotAngle * kSpotInnerFraction),
                                      Ogre::Degree(light_.spotAngle));
    }
    ogreLight_->setCastShadows(light_.castShadows);
    placement_.place(*node_, light_.transform());
}

void OgreLightNode::report(bool on, engine::LightType type) {
    if (on == reportedOn_ && (!on || type == reportedType_)) return;
    if (reportedOn_) tools_.lights.unlit(reportedType_);
    if (on) tools_.lights.lit(type);
    reportedOn_ = on;
    reportedType_ = type;
}

}  // namespace engine
