#include "engine/platform/OgreImGui.h"

#include <OgreFontManager.h>
#include <OgreImGuiOverlay.h>
#include <OgreOverlayManager.h>
#include <SDL.h>
#include <imgui.h>

#include "engine/platform/OgreContext.h"

namespace platform {

namespace {
constexpr float kTextPixels = 28.0f;
constexpr float kLargePixels = 64.0f;
constexpr int kOverlayZOrder = 300;
constexpr Ogre::Font::CodePoint kFirstCodePoint = 32, kLastCodePoint = 255;  // Latin-1

void mapKeys(ImGuiIO& io) {
    const std::pair<ImGuiKey_, SDL_Scancode> keys[] = {
        {ImGuiKey_Tab, SDL_SCANCODE_TAB},
        {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
        {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
        {ImGuiKey_UpArrow, SDL_SCANCODE_UP},
        {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},
        {ImGuiKey_Home, SDL_SCANCODE_HOME},
        {ImGuiKey_End, SDL_SCANCODE_END},
        {ImGuiKey_Delete, SDL_SCANCODE_DELETE},
        {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
        {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
        {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},
        {ImGuiKey_A, SDL_SCANCODE_A},
        {ImGuiKey_C, SDL_SCANCODE_C},
        {ImGuiKey_V, SDL_SCANCODE_V},
        {ImGuiKey_X, SDL_SCANCODE_X},
        {ImGuiKey_Z, SDL_SCANCODE_Z},
    };
    for (auto [key, code] : keys) io.KeyMap[key] = code;
}

// ImGui counts left, right, middle; SDL counts left, middle, right.
int imguiButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

OgreImGui::OgreImGui() : overlay_(new Ogre::ImGuiOverlay()) {
    fonts_.push_back(defineFont("ui/regular", "DejaVuSans.ttf", kTextPixels));
    fonts_.push_back(defineFont("ui/bold", "DejaVuSans-Bold.ttf", kTextPixels));
    fonts_.push_back(defineFont("ui/large", "DejaVuSans-Bold.ttf", kLargePixels));
    for (const auto& font : fonts_) overlay_->addFont(font->getName(), OgreContext::kResourceGroup);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini next to the game
    mapKeys(io);
    overlay_->setZOrder(kOverlayZOrder);
    overlay_->show();
    Ogre::OverlayManager::getSingleton().addOverlay(overlay_);  // which now owns it
}

OgreImGui::~OgreImGui() {
    Ogre::OverlayManager::getSingleton().destroy(overlay_);
    auto& fontManager = Ogre::FontManager::getSingleton();
    for (auto& font : fonts_) fontManager.remove(font);
    fonts_.clear();
}

Ogre::FontPtr OgreImGui::defineFont(const char* name, const char* file, float pixels) {
    Ogre::FontPtr font =
        Ogre::FontManager::getSingleton().create(name, OgreContext::kResourceGroup);
    font->setType(Ogre::FT_TRUETYPE);
    font->setSource(file);
    font->setTrueTypeSize(pixels);
    font->setTrueTypeResolution(72);  // points are pixels at 72 dpi
    font->addCodePointRange({kFirstCodePoint, kLastCodePoint});
    return font;
}

void OgreImGui::buildFrame(int width, int height) {
    Ogre::ImGuiOverlay::NewFrame();
    ImGui::GetIO().DisplaySize = ImVec2(float(width), float(height));
    if (drawer_) drawer_(width, height);
}

void OgreImGui::finishFrame() {
    ImGui::EndFrame();
}

void OgreImGui::handleEvent(const SDL_Event& e, float pixelsPerPoint) {
    ImGuiIO& io = ImGui::GetIO();
    switch (e.type) {
        case SDL_TEXTINPUT:
            io.AddInputCharactersUTF8(e.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            if (e.key.keysym.scancode < IM_ARRAYSIZE(io.KeysDown))
                io.KeysDown[e.key.keysym.scancode] = down;
            SDL_Keymod mods = SDL_GetModState();
            io.KeyCtrl = mods & KMOD_CTRL;
            io.KeyShift = mods & KMOD_SHIFT;
            break;
        }
        case SDL_MOUSEMOTION:
            io.MousePos = ImVec2(e.motion.x * pixelsPerPoint, e.motion.y * pixelsPerPoint);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (int b = imguiButton(e.button.button); b >= 0)
                io.MouseDown[b] = e.type == SDL_MOUSEBUTTONDOWN;
            io.MousePos = ImVec2(e.button.x * pixelsPerPoint, e.button.y * pixelsPerPoint);
            break;
        case SDL_MOUSEWHEEL:
            io.MouseWheel += float(e.wheel.y);
            break;
        default:
            break;
    }
}

}  // namespace platform
