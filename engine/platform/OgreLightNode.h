#pragma once

#include "engine/core/render/Light.h"
#include "engine/platform/OgreSceneMirror.h"

namespace Ogre {
class Light;
}

namespace engine {

// A light in OGRE, on a node that follows the engine object.
class OgreLightNode : public MirrorRecord {
  public:
    OgreLightNode(engine::Light& light, MirrorTools& tools);
    ~OgreLightNode() override;
    void sync() override;

  private:
    // Tells the light budget when the light goes on or off or changes its kind.
    void report(bool on, engine::LightType type);

    engine::Light& light_;
    MirrorTools& tools_;
    Ogre::SceneNode* node_;
    NodePlacement placement_;
    Ogre::Light* ogreLight_;
    bool reportedOn_ = false;
    engine::LightType reportedType_ = engine::LightType::Point;
};

}  // namespace engine
