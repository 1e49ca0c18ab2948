#pragma once

#include <memory>
#include <string>

namespace Ogre {
class LogManager;
class OverlaySystem;
class RenderWindow;
class Root;
}  // namespace Ogre
namespace OgreBites {
class SGTechniqueResolverListener;
}

namespace engine {

class SdlWindow;

enum class RenderApi { GL3Plus, GLES2 };

// OGRE set up on our own SDL window, without plugins.cfg or ogre.cfg: its root, one render
// system, the render window, the shader generator that turns our fixed-function materials
// into shaders, and the overlay system the interface draws through. Tears them down in the
// order OGRE needs.
class OgreContext {
  public:
    static constexpr const char* kResourceGroup = "Redline";

    OgreContext(SdlWindow& window, RenderApi api);
    ~OgreContext();
    OgreContext(const OgreContext&) = delete;
    OgreContext& operator=(const OgreContext&) = delete;

    Ogre::Root& root() { return *root_; }
    Ogre::RenderWindow& window() { return *window_; }
    Ogre::OverlaySystem& overlaySystem() { return *overlays_; }
    // The window changed size: the render window follows.
    void windowResized(int width, int height);

  private:
    void start(SdlWindow& window, RenderApi api);
    void shutDown();
    void loadRenderSystem(RenderApi api);
    void createWindow(SdlWindow& window);
    void addResourceLocations();
    void startShaderGenerator();

    std::unique_ptr<Ogre::LogManager> log_;
    std::unique_ptr<Ogre::Root> root_;
    Ogre::RenderWindow* window_ = nullptr;
    std::unique_ptr<Ogre::OverlaySystem> overlays_;
    std::unique_ptr<OgreBites::SGTechniqueResolverListener> schemeListener_;
};

// Which render system to use: GL3Plus unless REDLINE_RENDER_API=gles2 asks for the phone path.
RenderApi renderApiFromEnvironment();

}  // namespace engine
