#pragma once

#include <string>

#include "engine/core/render/TextMesh.h"
#include "engine/platform/OgreSceneMirror.h"

namespace Ogre {
class ManualObject;
}

namespace engine {

// A 3D text label in OGRE: one quad per character, rebuilt when the text or its look changes.
class OgreTextLabel : public MirrorRecord {
  public:
    OgreTextLabel(engine::TextMesh& text, MirrorTools& tools);
    ~OgreTextLabel() override;
    void sync() override;

  private:
    void rebuild();

    engine::TextMesh& text_;
    MirrorTools& tools_;
    Ogre::SceneNode* node_;
    NodePlacement placement_;
    Ogre::ManualObject* quads_;
    std::string builtText_;
    engine::Color builtColor_;
    float builtSize_ = -1.0f;
};

}  // namespace engine
