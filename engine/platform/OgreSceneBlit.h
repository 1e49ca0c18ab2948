#pragma once

#include <OgreRenderTargetListener.h>

namespace Ogre {
class RenderTarget;
class RenderWindow;
class Viewport;
}  // namespace Ogre

namespace engine {

// Lays the scene's own picture (drawn smaller than the window, or with several samples a pixel)
// over the whole window with the GL's frame buffer copy, when the viewport given for it draws:
// a smaller picture filtered linearly, a multisampled one resolved straight onto the window.
// That is the rasteriser's plainest pass, where a textured quad ran a generated shader, and a
// multisampled picture needs no resolve into its texture first. Listens to the window.
class OgreSceneBlit : public Ogre::RenderTargetListener {
  public:
    explicit OgreSceneBlit(Ogre::RenderWindow& window) : window_(window) {}

    // The picture and the viewport whose turn lays it; none: nothing laid.
    void show(Ogre::RenderTarget* scene, const Ogre::Viewport* at);

    // OGRE resolves a multisampled picture only after every target of the frame is drawn, so
    // it is drawn here, just before the window, without that resolve.
    void preRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override;
    void preViewportUpdate(const Ogre::RenderTargetViewportEvent& event) override;

  private:
    void blit();
    // Copies the frame buffer onto the whole window; false if the GL refused.
    bool copy(unsigned frameBuffer, unsigned filter);

    Ogre::RenderWindow& window_;
    Ogre::RenderTarget* scene_ = nullptr;
    const Ogre::Viewport* at_ = nullptr;
    bool multisampled_ = false;
    bool resolvesOnWindow_ = true;  // until the GL refuses
};

}  // namespace engine
