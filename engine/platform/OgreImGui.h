#pragma once

#include <OgreFont.h>

#include <functional>
#include <vector>

union SDL_Event;

namespace Ogre {
class ImGuiOverlay;
}

namespace platform {

// Dear ImGui drawn through OGRE's ImGui overlay, on top of the 3D picture at the window's full
// resolution. Fonts (DejaVu, TrueType): io.Fonts->Fonts[0] regular (the default),
// [1] bold, [2] large bold for big read-outs; see the k*Font indices.
// ImGui gets the keyboard, text input and mouse for its own text fields; the game's widgets
// do their own per-finger hit-testing and use ImGui only to draw.
class OgreImGui {
  public:
    static constexpr int kRegularFont = 0, kBoldFont = 1, kLargeFont = 2;
    using Drawer = std::function<void(int width, int height)>;

    OgreImGui();
    ~OgreImGui();
    OgreImGui(const OgreImGui&) = delete;
    OgreImGui& operator=(const OgreImGui&) = delete;

    void setDrawer(Drawer drawer) { drawer_ = std::move(drawer); }
    // Starts ImGui's frame and lets the drawer fill it; the overlay renders it with the frame.
    void buildFrame(int width, int height);
    // Closes a frame the overlay did not render (a minimised window), so the next can start.
    void finishFrame();
    // pixelsPerPoint turns SDL's mouse positions into pixels on high-DPI screens.
    void handleEvent(const SDL_Event& event, float pixelsPerPoint);

  private:
    Ogre::FontPtr defineFont(const char* name, const char* file, float pixels);

    Ogre::ImGuiOverlay* overlay_;
    std::vector<Ogre::FontPtr> fonts_;
    Drawer drawer_;
};

}  // namespace platform
