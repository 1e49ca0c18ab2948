#include "engine/platform/OgreImGui.h"

#include <OgreImGuiOverlay.h>
#include <OgreOverlayManager.h>
#include <imgui.h>

namespace platform {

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
    if (drawer_) drawer_(width, height);
}

void OgreImGui::finishFrame() {
    ImGui::EndFrame();
}

}  // namespace platform
