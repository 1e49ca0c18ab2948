/*
 * Turns the scene's laid-out widgets into ImGui draw commands on the background list. The walk in
 * draw hands each visible object to drawNode, which sets up clipping, and drawParts then calls one
 * drawer for each kind of component. Pictures are looked up by name through texture, and a failed
 * lookup falls back to a plain coloured shape. Colours are faded by the frame's alpha just before
 * they are packed. The list keeps call order, so what is drawn later covers what came before, and
 * drawNotice has to follow draw to dim the widgets.
 */
#include "engine/platform/ImGuiUiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/InputField.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "engine/core/ui/UiLayout.h"
#include "engine/platform/UiFonts.h"

namespace engine {

namespace {

using Quad = std::array<ImVec2, 4>;  // top-left, top-right, bottom-right, bottom-left

// The frame's alpha multiplies the colour's own, so a half-transparent colour in a half-faded
// panel ends at 0.25.
ImU32 packed(Color c, float alpha) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)});
}

ImVec2 im(Vec2 v) {
    return {v.x, v.y};
}

// Turns points about the widget's pivot by its rotation (degrees clockwise on the screen).
struct Turn {
    // The default cosine and sine leave points unturned, which spares unrotated widgets the
    // trigonometry and keeps their edges exactly level for the test in quadWithUv.
    Vec2 pivot;
    float cos = 1.0f, sin = 0.0f;

    static Turn of(const GameObject& o, const Rect& r) {
        const auto* rt = o.getComponent<RectTransform>();
        Turn t;
        // The pivot is a fraction of the rectangle, so it becomes a screen point here; an object
        // without a RectTransform turns about its middle.
        t.pivot = r.min() + r.size().scaled(rt ? rt->pivot : Vec2{0.5f, 0.5f});
        if (rt && rt->rotation != 0.0f) {
            t.cos = std::cos(rt->rotation * kDegToRad);
            t.sin = std::sin(rt->rotation * kDegToRad);
        }
        return t;
    }
    // With y growing downwards a positive angle turns clockwise: at 90 degrees, a point 10 pixels
    // right of the pivot lands 10 pixels below it.
    ImVec2 operator()(Vec2 p) const {
        Vec2 d = p - pivot;
        return {pivot.x + d.x * cos - d.y * sin, pivot.y + d.x * sin + d.y * cos};
    }
    Quad quad(const Rect& r) const {
        return {(*this)(r.min()), (*this)({r.x + r.width, r.y}), (*this)(r.max()),
                (*this)({r.x, r.y + r.height})};
    }
};

// Texture coordinates of a part of a rectangle.
ImVec2 uvAt(const Rect& full, Vec2 p, const Rect& uv) {
    // The point becomes a share of the full rectangle, then the same share of uv. With full from x
    // 100 and 200 wide, x 150 gives 0.25; in a uv starting at 0.5 and 0.2 wide that is 0.55. An
    // empty rectangle gives the start of uv instead of dividing by zero.
    float u = full.width > 0 ? (p.x - full.x) / full.width : 0.0f;
    float v = full.height > 0 ? (p.y - full.y) / full.height : 0.0f;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

bool onWholePixels(ImVec2 p) {
    constexpr float kSlack = 1e-3f;  // pixels
    return std::abs(p.x - std::round(p.x)) < kSlack && std::abs(p.y - std::round(p.y)) < kSlack;
}

// A part of the atlas drawn square to the screen from min to max: at exactly half its size in
// the atlas and on whole pixels, each pixel's centre falls on a texel's centre of the atlas's
// half-size level, where the nearest texel is what a filtered read gives too.
ImTextureID readFor(ImTextureID id, ImVec2 min, ImVec2 max, ImVec2 uvMin, ImVec2 uvMax) {
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // The test below measures in the atlas's texels, so any other texture keeps its own id, as
    // does a part that starts or ends between pixels.
    if (id != atlas.TexID || !onWholePixels(min) || !onWholePixels(max)) return id;
    constexpr float kLevelScale = 2.0f;  // texels of the full-size level a pixel spans
    constexpr float kSlack = 1e-2f;      // texels
    // A coordinate span of 0.03125 in an atlas 2048 texels wide is 64 texels; over 32 pixels that
    // is exactly two texels a pixel, and the part counts as half size when its height agrees.
    const float texelsX = (uvMax.x - uvMin.x) * float(atlas.TexWidth);
    const float texelsY = (uvMax.y - uvMin.y) * float(atlas.TexHeight);
    bool halfSize = std::abs(texelsX - kLevelScale * (max.x - min.x)) < kSlack &&
                    std::abs(texelsY - kLevelScale * (max.y - min.y)) < kSlack;
    return halfSize ? kAtlasTexelForTexel : id;
}

// uv: the texture coordinates of the whole rectangle.
void quadWithUv(ImDrawList& list, const UiTexture& tex, const Quad& q, const Rect& full,
                const Rect& part, const Rect& uv, ImU32 col) {
    ImVec2 uv0 = uvAt(full, part.min(), uv), uv2 = uvAt(full, part.max(), uv);
    // Level top and upright left edges mean the quad is not rotated, so corners 0 and 2 describe
    // it fully, as readFor needs.
    const bool square = q[0].y == q[1].y && q[0].x == q[3].x;
    const ImTextureID id = square ? readFor(tex.id, q[0], q[2], uv0, uv2) : tex.id;
    if (tex.found)
        list.AddImageQuad(id, q[0], q[1], q[2], q[3], uv0, {uv2.x, uv0.y}, uv2, {uv0.x, uv2.y},
                          col);
    else
        list.AddQuadFilled(q[0], q[1], q[2], q[3], col);
}

// Draws a polygon as triangles that all share points[0], so the points must run in order round the
// outline. They arrive unrotated: texture coordinates are taken from the original position and
// only the drawn position is turned.
void fan(ImDrawList& list, const UiTexture& tex, const std::vector<Vec2>& points, const Rect& full,
         const Turn& turn, ImU32 col) {
    // Fewer than three points enclose nothing, and would make the triangle count below zero or
    // negative.
    if (points.size() < 3) return;
    if (tex.found) list.PushTextureID(tex.id);
    // Without a picture the vertices sample the font texture's white texel, so the colour alone
    // shows.
    ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    auto vertex = [&](Vec2 p) {
        list.PrimWriteVtx(turn(p), tex.found ? uvAt(full, p, tex.uv) : white, col);
    };
    int triangles = static_cast<int>(points.size()) - 2;
    // The reservation must match what the loop writes: five points make three triangles, hence
    // nine vertices and nine indices. The texture is pushed before this, since changing it may
    // begin a new draw command.
    list.PrimReserve(triangles * 3, triangles * 3);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        // Read before the vertices are written, because each PrimWriteVtx moves the current index
        // on by one.
        auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
        vertex(points[0]);
        vertex(points[i]);
        vertex(points[i + 1]);
        for (int k = 0; k < 3; ++k) list.PrimWriteIdx(static_cast<ImDrawIdx>(base + k));
    }
    if (tex.found) list.PopTextureID();
}

// Lines of text as drawn in a given width: explicit breaks, then word wrap when asked.
std::vector<std::string_view> lines(const ImFont& font, float size, std::string_view text,
                                    float wrapWidth) {
    // The rows are views into the caller's text, which must outlive them.
    std::vector<std::string_view> out;
    float scale = size / font.FontSize;
    size_t start = 0;
    // Reaching the end of the text still counts as a paragraph, so "a\n" gives two rows, the
    // second empty. The inner loop runs at least once for the same reason: a blank line keeps its
    // height.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
        const char* p = para.data();
        const char* end = para.data() + para.size();
        do {
            const char* cut =
                wrapWidth > 0 ? font.CalcWordWrapPositionA(scale, p, end, wrapWidth) : end;
            if (cut == p && p < end) ++cut;  // a word wider than the box still advances
            out.emplace_back(p, cut - p);
            p = cut;
            while (p < end && *p == ' ') ++p;
        } while (p < end);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace

// World and fonts are held by reference and must outlive the renderer.
ImGuiUiRenderer::ImGuiUiRenderer(World& world, const UiFonts& fonts, TextureLookup textures)
    : world_(world), fonts_(fonts), textures_(std::move(textures)) {}

UiTexture ImGuiUiRenderer::texture(const std::string& name) {
    if (name.empty()) return {};
    UiTexture found = textures_ ? textures_(name) : UiTexture{};
    // The insert succeeds only the first time a name fails, so a missing picture is logged once
    // and not again on every frame.
    if (!found.found && missing_.insert(name).second)
        world_.log().error("UI: no picture named \"" + name + "\"; drawing its colour");
    return found;
}

void ImGuiUiRenderer::draw() {
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    UiLayout::forEachVisible(
        world_.scene(), [&](GameObject& o, const UiFrame& frame) { drawNode(list, o, frame); });
}

void ImGuiUiRenderer::drawNotice(std::string_view text) {
    constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
    constexpr Color kBand{0.0f, 0.0f, 0.0f, 0.6f};
    constexpr float kMinSize = 24.0f;        // pixels
    constexpr float kShareOfScreen = 0.05f;  // of its shorter side
    constexpr float kMaxWidthShare = 0.9f;
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    list.AddRectFilled({0, 0}, screen, packed(kDim, 1.0f));
    // A screen whose shorter side is 1080 gets 54-pixel letters; at 400 the share would be 20, so
    // the minimum of 24 applies.
    float size = std::max(kMinSize, std::min(screen.x, screen.y) * kShareOfScreen);
    ImFont* font = fonts_.forSize(size);
    if (!font) return;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, begin, end);
    // A narrow window gets smaller letters rather than a cut line.
    if (extent.x > screen.x * kMaxWidthShare) {
        // Width grows in step with size: on an 800-pixel screen the limit is 720, so a line
        // measuring 960 is drawn at three quarters of the size. It is measured again because the
        // centring below needs the new extent.
        size *= screen.x * kMaxWidthShare / extent.x;
        extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, begin, end);
    }
    const ImVec2 at{(screen.x - extent.x) / 2, (screen.y - extent.y) / 2};
    list.AddRectFilled({0, at.y - size * 0.6f}, {screen.x, at.y + extent.y + size * 0.6f},
                       packed(kBand, 1.0f));
    list.AddText(font, size, at, packed(Color::white(), 1.0f), begin, end);
}

void ImGuiUiRenderer::drawNode(ImDrawList& list, GameObject& object, const UiFrame& frame) {
    if (frame.clipped) {
        // A widget wholly outside its clip is dropped before anything is pushed, so this return
        // leaves the clip stack balanced.
        Rect shown = frame.clip.intersection(frame.rect);
        if (shown.width <= 0.0f || shown.height <= 0.0f) return;
        list.PushClipRect(im(frame.clip.min()), im(frame.clip.max()), true);
    }
    drawParts(list, object, frame);
    if (frame.clipped) list.PopClipRect();
}

void ImGuiUiRenderer::drawParts(ImDrawList& list, GameObject& object, const UiFrame& frame) {
    // The button's state reaches only the object's Image components; raw images, text and fields
    // keep their own colours. A button both held and not interactable gets the darkening and the
    // fade together.
    Color tint = Color::white();
    if (const auto* button = object.getComponent<Button>(); button && button->enabled()) {
        if (button->pressed()) tint = {kPressedTint, kPressedTint, kPressedTint, 1.0f};
        if (!button->interactable()) tint.a = kDisabledAlpha;
    }
    for (const auto* image : object.getComponents<Image>())
        if (image->enabled()) drawImage(list, *image, frame, tint);
    for (const auto* raw : object.getComponents<RawImage>())
        if (raw->enabled()) drawRawImage(list, *raw, frame);
    for (const auto* text : object.getComponents<Text>())
        if (text->enabled()) drawText(list, *text, frame);
    if (const auto* field = object.getComponent<InputField>(); field && field->enabled())
        drawField(list, *field, frame);
}

void ImGuiUiRenderer::drawImage(ImDrawList& list, const Image& image, const UiFrame& frame,
                                Color tint) {
    Color c{image.color.r * tint.r, image.color.g * tint.g, image.color.b * tint.b,
            image.color.a * tint.a};
    ImU32 col = packed(c, frame.alpha);
    UiTexture tex = texture(image.sprite);
    Turn turn = Turn::of(image.gameObject(), frame.rect);
    // Slicing is decided before the fill method, so a sliced picture is drawn whole. Both picture
    // sizes must be positive because drawSliced divides by them.
    if (tex.found && image.sliceBorder > 0.0f && image.pictureSize.x > 0.0f &&
        image.pictureSize.y > 0.0f)
        return drawSliced(list, image, tex, frame, col);
    if (image.fillMethod == FillMethod::Radial360) {
        fan(list, tex, image.radialFan(frame.rect), frame.rect, turn, col);
        return;
    }
    // Only the part shrinks while the full rectangle still sets the texture coordinates, so a
    // half-filled bar shows half of its picture rather than all of it squeezed.
    Rect part = image.filledRect(frame.rect);
    if (part.width <= 0.0f || part.height <= 0.0f) return;
    quadWithUv(list, tex, turn.quad(part), frame.rect, part, tex.uv, col);
}

// Nine parts: corners at their own size, edges stretched along, the middle both ways. A
// widget smaller than two borders shrinks its corners to fit.
void ImGuiUiRenderer::drawSliced(ImDrawList& list, const Image& image, const UiTexture& tex,
                                 const UiFrame& frame, ImU32 col) {
    const Rect& r = frame.rect;
    // One border serves both directions, so corners keep their proportions: 20 units at 1.5 pixels
    // a unit make 30 pixels, but a widget 40 pixels high limits them to 20.
    float border = std::min({image.sliceBorder * frame.pixelsPerUnit, r.width / 2, r.height / 2});
    // The border as a share of the picture: 20 of 80 pixels is 0.25. The cap at one half keeps
    // opposite borders from overlapping.
    float u = std::min(0.5f, image.sliceBorder / image.pictureSize.x);
    float v = std::min(0.5f, image.sliceBorder / image.pictureSize.y);
    const std::array<float, 4> xs{r.x, r.x + border, r.x + r.width - border, r.x + r.width};
    const std::array<float, 4> ys{r.y, r.y + border, r.y + r.height - border, r.y + r.height};
    const std::array<float, 4> us{0.0f, u, 1.0f - u, 1.0f};
    const std::array<float, 4> vs{0.0f, v, 1.0f - v, 1.0f};
    for (int row = 0; row < 3; ++row)
        for (int col_ = 0; col_ < 3; ++col_) {
            // Borders that meet in the middle leave a strip without width or height, which is
            // skipped.
            if (xs[col_ + 1] <= xs[col_] || ys[row + 1] <= ys[row]) continue;
            // The shares run over the picture alone; tex.part turns them into coordinates of the
            // texture that holds it.
            const Rect part =
                tex.part(Rect::fromMinMax({us[col_], vs[row]}, {us[col_ + 1], vs[row + 1]}));
            const ImVec2 min{xs[col_], ys[row]}, max{xs[col_ + 1], ys[row + 1]};
            list.AddImage(readFor(tex.id, min, max, im(part.min()), im(part.max())), min, max,
                          im(part.min()), im(part.max()), col);
        }
}

void ImGuiUiRenderer::drawRawImage(ImDrawList& list, const RawImage& image, const UiFrame& frame) {
    Turn turn = Turn::of(image.gameObject(), frame.rect);
    UiTexture tex = texture(image.texture);
    // Full and part are the same rectangle, so the piece chosen by uvRect is stretched over the
    // whole widget.
    quadWithUv(list, tex, turn.quad(frame.rect), frame.rect, frame.rect, tex.part(image.uvRect),
               packed(image.color, frame.alpha));
}

void ImGuiUiRenderer::drawText(ImDrawList& list, const Text& text, const UiFrame& frame) {
    if (text.text.empty()) return;
    float size = text.fontSize * frame.pixelsPerUnit;
    ImFont* font = fonts_.forSize(size, text.bold);
    if (!font || size <= 0.0f) return;
    const Rect& r = frame.rect;
    // A wrap width of zero leaves only the explicit line breaks.
    auto rows = lines(*font, size, text.text, text.wrap ? r.width : 0.0f);
    // Three rows of 20 pixels in a box 100 high leave 40 spare, and a fraction of 0.5 starts them
    // 20 down. Rows taller than the box make the spare negative, so centred text runs over equally
    // at both ends.
    float top = r.y + (r.height - size * rows.size()) * verticalFraction(text.alignment);
    ImU32 col = packed(text.color, frame.alpha);
    for (size_t i = 0; i < rows.size(); ++i) {
        std::string_view row = rows[i];
        // Each row is measured by itself, so centred or right-aligned rows of different lengths
        // each line up on their own.
        float width =
            font->CalcTextSizeA(size, FLT_MAX, 0.0f, row.data(), row.data() + row.size()).x;
        float left = r.x + (r.width - width) * horizontalFraction(text.alignment);
        list.AddText(font, size, {left, top + size * i}, col, row.data(), row.data() + row.size());
    }
}

void ImGuiUiRenderer::drawField(ImDrawList& list, const InputField& field, const UiFrame& frame) {
    float size = field.fontSize * frame.pixelsPerUnit;
    ImFont* font = fonts_.forSize(size);
    if (!font || size <= 0.0f) return;
    float pad = kFieldPadding * frame.pixelsPerUnit;
    const Rect& r = frame.rect;
    // The padding is taken from the left and right only, and a field narrower than both paddings
    // gets zero width rather than a negative one.
    Rect inner{r.x + pad, r.y, std::max(0.0f, r.width - 2 * pad), r.height};

    bool showPlaceholder = field.text().empty();
    const std::string& shown = showPlaceholder ? field.placeholder : field.text();
    Color color = showPlaceholder ? field.placeholderColor : field.textColor;
    const char* begin = shown.c_str();
    const char* end = begin + shown.size();
    // This width also places the caret. An entry of 250 pixels in an inner width of 184 starts 66
    // pixels left of the inner edge, so its end meets the right padding.
    float width = font->CalcTextSizeA(size, FLT_MAX, 0.0f, begin, end).x;
    // A long entry scrolls so its end, where typing happens, stays in view.
    float left = width > inner.width
                     ? inner.x + inner.width - width
                     : inner.x + (inner.width - width) * horizontalFraction(field.alignment);
    float top = inner.y + (inner.height - size) * verticalFraction(field.alignment);

    // Clipping to the whole field, not the inner box, leaves the caret visible when it stands just
    // past the text in the right padding.
    list.PushClipRect(im(r.min()), im(r.max()), true);
    list.AddText(font, size, {left, top}, packed(color, frame.alpha), begin, end);
    // One blink lasts twice the constant: the caret shows for the first 0.53 s of every 1.06 s.
    bool caretOn = std::fmod(ImGui::GetTime(), 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    if (field.isFocused() && caretOn) {
        // A placeholder is not typed text, so the caret waits at the left inner edge instead of
        // after it.
        float x = showPlaceholder ? inner.x : left + width;
        list.AddLine({x + 1, top}, {x + 1, top + size}, packed(field.textColor, frame.alpha),
                     std::max(1.0f, frame.pixelsPerUnit * 2));
    }
    list.PopClipRect();
}

}  // namespace engine
