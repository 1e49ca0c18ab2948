#include "engine/platform/OgreImGui.h"

#include <OgreImGuiOverlay.h>
#include <OgreMaterialManager.h>
#include <OgreOverlayManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <imgui.h>

#include <cstdint>

namespace engine {

namespace {
constexpr int kOverlayZOrder = 300;
constexpr const char* kMaterial = "ImGui/material";     // the overlay's own
constexpr const char* kAtlasTexture = "ImGui/FontTex";  // as the overlay names it

}  // namespace

OgreImGui::OgreImGui(engine::Log& log) : overlay_(new Ogre::ImGuiOverlay()) {
    ImGuiIO& io = ImGui::GetIO();  // the overlay has made ImGui's context
    io.IniFilename = nullptr;      // no imgui.ini next to the game
    // Fonts and the pictures' room go into the atlas before the overlay shows and turns it into
    // a texture.
    fonts_ = engine::UiFonts::addTo(*io.Fonts, log);
    pictures_ = std::make_unique<ImGuiPictureAtlas>(*io.Fonts);
    overlay_->setZOrder(kOverlayZOrder);
    overlay_->show();
    Ogre::TexturePtr atlas =
        Ogre::TextureManager::getSingleton().getByName(kAtlasTexture, Ogre::RGN_INTERNAL);
    // ImGui names the atlas in what it draws: the overlay then reads it with OGRE's default,
    // filtered sampling, and keeps its material's own for what names no texture.
    if (atlas)
        io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(std::uintptr_t(atlas->getHandle())));
    pictures_->attach(atlas);
    Ogre::OverlayManager::getSingleton().addOverlay(overlay_);  // which now owns it
}

OgreImGui::~OgreImGui() {
    pictures_.reset();  // lets go of the atlas's texture before the overlay removes it
    Ogre::OverlayManager::getSingleton().destroy(overlay_);
}

void OgreImGui::buildFrame(int width, int height) {
    // The overlay makes its font texture and material when it first draws.
    if (++framesBuilt_ == 2) settleFontTexture();
    Ogre::ImGuiOverlay::NewFrame();
    ImGui::GetIO().DisplaySize = ImVec2(float(width), float(height));
    // The overlay sizes the frame by the viewport it last drew in, none before the first frame:
    // the interface is clipped to the window instead, so the first frame shows it too.
    ImDrawList& background = *ImGui::GetBackgroundDrawList();
    background.PushClipRect({0, 0}, {float(width), float(height)});
    if (drawer_) drawer_(width, height);
    background.PopClipRect();
}

// Text drawn a little smaller or larger than a font's own size samples the atlas between its
// pixels: picking the nearest one skips whole rows (the bottom bar of a 13 px E), so text names
// the atlas and gets the filtered default. The material's own sampling, for what names no
// texture, reads the nearest texel of the nearest level: the software renderer does that for
// about two thirds of the cost, and pictures drawn texel for texel look the same with it. The
// atlas's pixels on this side (two copies, tens of megabytes) are of no more use once they are
// a texture.
void OgreImGui::settleFontTexture() {
    Ogre::MaterialPtr material =
        Ogre::MaterialManager::getSingleton().getByName(kMaterial, Ogre::RGN_INTERNAL);
    if (material && material->getNumTechniques() > 0) {
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        if (pass && pass->getNumTextureUnitStates() > 0)
            pass->getTextureUnitState(0)->setTextureFiltering(Ogre::FO_POINT, Ogre::FO_POINT,
                                                              Ogre::FO_POINT);
    }
    ImGui::GetIO().Fonts->ClearTexData();
}

void OgreImGui::finishFrame() {
    ImGui::EndFrame();
}

}  // namespace engine
