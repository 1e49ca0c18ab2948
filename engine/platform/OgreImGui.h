#pragma once

#include <functional>
#include <memory>

#include "engine/platform/ImGuiPictureAtlas.h"
#include "engine/platform/UiFonts.h"

namespace Ogre {
class ImGuiOverlay;
}
namespace engine {
class Log;
}

namespace engine {

// Dear ImGui drawn through OGRE's ImGui overlay, on top of the 3D picture at the window's full
// resolution, with the interface's DejaVu fonts and room for its pictures in the atlas. ImGui
// only draws: the game's widgets route touches, clicks and typed text themselves.
class OgreImGui {
  public:
    using Drawer = std::function<void(int width, int height)>;

    explicit OgreImGui(engine::Log& log);
    ~OgreImGui();
    OgreImGui(const OgreImGui&) = delete;
    OgreImGui& operator=(const OgreImGui&) = delete;

    void setDrawer(Drawer drawer) { drawer_ = std::move(drawer); }
    // Starts ImGui's frame and lets the drawer fill it; the overlay renders it with the frame.
    void buildFrame(int width, int height);
    // Closes a frame the overlay did not render (a minimised window), so the next can start.
    void finishFrame();
    const engine::UiFonts& fonts() const { return fonts_; }
    ImGuiPictureAtlas& pictures() { return *pictures_; }

  private:
    void settleFontTexture();

    Ogre::ImGuiOverlay* overlay_;
    engine::UiFonts fonts_;
    std::unique_ptr<ImGuiPictureAtlas> pictures_;
    Drawer drawer_;
    int framesBuilt_ = 0;
};

}  // namespace engine
