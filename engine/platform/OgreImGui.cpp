#include "engine/platform/OgreImGui.h"

#include <OgreImGuiOverlay.h>
#include <OgreOverlayManager.h>
#include <imgui.h>

namespace engine {

namespace {
constexpr int kOverlayZOrder = 300;

}  // namespace

OgreImGui::OgreImGui(engine::Log& log) : overlay_(new Ogre::ImGuiOverlay()) {
    ImGuiIO& io = ImGui::GetIO();  // the overlay has made ImGui's context
    io.IniFilename = nullptr;      // no imgui.ini next to the game
    // Fonts go into the atlas before the overlay shows and turns it into a texture.
    fonts_ = engine::UiFonts::addTo(*io.Fonts, log);
    overlay_->setZOrder(kOverlayZOrder);
    overlay_->show();
    Ogre::OverlayManager::getSingleton().addOverlay(overlay_);  // which now owns it
}

OgreImGui::~OgreImGui() {
    Ogre::OverlayManager::getSingleton().destroy(overlay_);
}

void OgreImGui::buildFrame(int width, int height) {
    Ogre::ImGuiOverlay::NewFrame();
    ImGui::GetIO().DisplaySize = ImVec2(float(width), float(height));
    // The overlay sizes the frame by the viewport it last drew in, none before the first frame:
    // the interface is clipped to the window instead, so the first frame shows it too.
    ImDrawList& background = *ImGui::GetBackgroundDrawList();
    background.PushClipRect({0, 0}, {float(width), float(height)});
    if (drawer_) drawer_(width, height);
    background.PopClipRect();
}

void OgreImGui::finishFrame() {
    ImGui::EndFrame();
}

}  // namespace engine
