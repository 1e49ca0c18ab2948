#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/World.h"
#include "engine/core/render/RenderTexture.h"
#include "engine/platform/OgreContext.h"
#include "engine/platform/OgreLightBudget.h"
#include "engine/platform/OgreShaderSchemes.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/RenderPreset.h"

namespace Ogre {
class SceneManager;
}

namespace engine {
class UiFonts;
}

namespace engine {

class FrameProfile;
class ImGuiPictureAtlas;
class OgreFrameGrab;
class OgreImGui;
class OgreLabelFont;
class OgreMaterials;
class OgreMeshCache;
class OgreParticleLook;
class OgrePassTimer;
class OgreSceneMirror;
class OgreSky;
class OgreViews;
class SdlWindow;

// Draws the world's current scene with OGRE into the window, once per frame, after the
// frame's updates: the scene's render components are mirrored into OGRE, then the 3D
// picture and the 2D interface are drawn.
class OgreRenderer : public engine::WorldSystem {
  public:
    // Problems (a missing font) go to log, which must outlive the renderer.
    OgreRenderer(SdlWindow& window, const RenderPreset& preset, engine::Log& log,
                 RenderApi api = renderApiFromEnvironment());
    ~OgreRenderer() override;
    OgreRenderer(const OgreRenderer&) = delete;
    OgreRenderer& operator=(const OgreRenderer&) = delete;

    void endFrame(engine::World& world) override;
    // Brings OGRE's scene in line with the world's current scene, without drawing it.
    void syncScene(engine::World& world);
    void sceneUnloading(engine::World& world) override;

    // The 2D interface: called once a frame inside ImGui's frame, with the window's size in
    // pixels, to draw with ImGui, in the fonts of fonts().
    void setOverlayDrawer(std::function<void(int width, int height)> drawer);
    const engine::UiFonts& fonts() const;
    // Room for the interface's pictures in the texture its letters are drawn from.
    ImGuiPictureAtlas& pictureAtlas();

    void setPreset(const RenderPreset& preset);
    const RenderPreset& preset() const { return preset_; }
    // What draws: OpenGL's renderer string ("llvmpipe (LLVM 15.0.6, 256 bits)").
    std::string deviceName() const;
    void windowResized();
    // The size of the picture it draws, in pixels.
    int width() const;
    int height() const;

    // The picture of the last frame drawn, as the window shows it.
    RgbImage capture();
    // Keeps the picture of the next frame drawn, as drawn, for the screenshot.
    void keepNextFrame();
    // Writes the kept frame, or without one what the window shows.
    bool saveScreenshot(const std::string& path, std::string* problem = nullptr);

    // The texture a camera draws into, as ImGui's texture id for an image (null until drawn).
    void* imguiTexture(const engine::RenderTexture& texture) const;
    void* imguiTexture(const std::string& name) const;

    // Where the frames drawn so far went, pass by pass.
    FrameProfile& profile() { return *profile_; }

    Ogre::SceneManager& sceneManager() { return *scene_; }
    size_t mirroredCount() const;

  private:
    void applySettings(engine::World& world);
    // Draws the scene with shaders that take as many lights as are lit, up to the preset's.
    void useLitScheme();
    // Readies, one a frame, the shaders for the scene's lamps or headlights switched the other
    // way, so that the first press of a switch does not stall the game while they are made.
    void prepareSwitchedLights();
    // A new scene or preset: its shaders are still to be made.
    void forgetPreparedSchemes();
    void sweepCaches(long frame);

    SdlWindow& window_;
    RenderPreset preset_;
    OgreLightBudget lights_;
    OgreShaderSchemes schemes_;
    // The light counts the scene's scheme was chosen for, and that scheme; none: choose again.
    std::optional<OgreLightBudget::Counts> litCounts_;
    const std::string* litScheme_ = nullptr;
    std::set<std::string> preparedSchemes_;  // of the scene in view, its shaders all made
    // The light counts whose switched schemes are all prepared; none: look again.
    std::optional<OgreLightBudget::Counts> preparedAround_;
    std::unique_ptr<OgreContext> context_;
    std::unique_ptr<FrameProfile> profile_;
    std::unique_ptr<OgrePassTimer> passTimer_;
    Ogre::SceneManager* scene_;
    Ogre::SceneManager* interfaceScene_;
    std::unique_ptr<OgreMeshCache> meshes_;
    std::unique_ptr<OgreMaterials> materials_;
    std::unique_ptr<OgreLabelFont> font_;
    std::unique_ptr<OgreParticleLook> particles_;
    std::unique_ptr<OgreViews> views_;
    std::unique_ptr<OgreSceneMirror> mirror_;
    std::unique_ptr<OgreImGui> imgui_;
    std::unique_ptr<OgreFrameGrab> grab_;
    std::unique_ptr<OgreSky> sky_;
};

}  // namespace engine
