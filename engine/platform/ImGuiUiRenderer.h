#pragma once

#include <imgui.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/ui/UiFrame.h"
#include "engine/platform/UiTexture.h"

namespace engine {

class GameObject;
class Image;
class InputField;
class RawImage;
class Text;
class UiFonts;
class World;

// Draws the widgets of the current scene with Dear ImGui, behind ImGui's own windows:
// images with their colour and fill, raw images, text, and text fields with their caret,
// each where the layout puts it and as its panels are animated. It only draws: touches
// are routed by the engine's own event routing.
class ImGuiUiRenderer {
  public:
    // Finds a picture or render texture by name; not found when there is none.
    using TextureLookup = std::function<UiTexture(const std::string& name)>;

    static constexpr float kPressedTint = 0.78f;   // a held button darkens
    static constexpr float kDisabledAlpha = 0.5f;  // a button that cannot be pressed fades
    static constexpr float kFieldPadding = 8.0f;   // reference units inside a text field
    static constexpr double kCaretBlinkSeconds = 0.53;

    ImGuiUiRenderer(World& world, const UiFonts& fonts, TextureLookup textures = {});

    // Call inside an ImGui frame.
    void draw();
    // Dims everything drawn so far and writes the text across the middle of the screen, large
    // enough to read on any window: the paused game's notice.
    void drawNotice(std::string_view text);

  private:
    void drawNode(ImDrawList& list, GameObject& object, const UiFrame& frame);
    void drawParts(ImDrawList& list, GameObject& object, const UiFrame& frame);
    void drawImage(ImDrawList& list, const Image& image, const UiFrame& frame, Color tint);
    void drawSliced(ImDrawList& list, const Image& image, const UiTexture& tex,
                    const UiFrame& frame, ImU32 col);
    void drawRawImage(ImDrawList& list, const RawImage& image, const UiFrame& frame);
    void drawText(ImDrawList& list, const Text& text, const UiFrame& frame);
    void drawField(ImDrawList& list, const InputField& field, const UiFrame& frame);
    UiTexture texture(const std::string& name);

    World& world_;
    const UiFonts& fonts_;
    TextureLookup textures_;
    std::set<std::string> missing_;  // names already reported
};

}  // namespace engine
