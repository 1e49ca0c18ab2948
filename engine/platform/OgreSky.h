#pragma once

#include <OgreMaterial.h>
#include <OgreSceneManager.h>
#include <OgreTexture.h>

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/render/Sky.h"

namespace Ogre {
class ManualObject;
class SceneNode;
}  // namespace Ogre

namespace engine {

// Draws the engine's sky behind the scene in every perspective view: a dome round each camera
// as it draws, painted with the sky's colours into a texture. The texture is painted again
// only when the sky or the sun has changed enough to see.
class OgreSky : public Ogre::SceneManager::Listener {
  public:
    explicit OgreSky(Ogre::SceneManager& scene);
    ~OgreSky() override;
    OgreSky(const OgreSky&) = delete;
    OgreSky& operator=(const OgreSky&) = delete;

    // towardSun: unit length, in the engine's space.
    void update(const engine::Sky& sky, engine::Vec3 towardSun);
    // Times the texture was painted (it should not be every frame).
    int paintCount() const { return paints_; }

    void preFindVisibleObjects(Ogre::SceneManager* source,
                               Ogre::SceneManager::IlluminationRenderStage stage,
                               Ogre::Viewport* viewport) override;

  private:
    void buildDome();
    void paint();
    bool changedEnough(const engine::Sky& sky, engine::Vec3 towardSun) const;

    Ogre::SceneManager& scene_;
    Ogre::TexturePtr texture_;
    Ogre::MaterialPtr material_;
    Ogre::ManualObject* dome_ = nullptr;
    Ogre::SceneNode* node_ = nullptr;
    engine::Sky painted_;
    engine::Vec3 paintedSun_;
    bool everPainted_ = false;
    bool enabled_ = false;
    int paints_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
