/*
 * Checks, without a window or GPU, what the interface renderer emits for a laid-out widget tree.
 * Each test builds widgets under one canvas, renders a frame, then finds a widget's vertices in
 * ImGui's background draw list by their colour and compares their bounding box with the expected
 * rectangle. Colour is the only link from vertex to widget, so widgets measured in the same frame
 * need different colours. The last test leaves drawing aside and checks how a font is chosen for a
 * requested size.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <iterator>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "engine/platform/ImGuiUiRenderer.h"
#include "engine/platform/UiFonts.h"

using namespace engine;

namespace {

// Draws the widgets into a real ImGui frame with no backend and reads back the vertices.
class ImGuiUiRendererTest : public ::testing::Test {
  protected:
    // Members are initialised before this body runs, so the renderer is built while the font set
    // is still empty and the fonts are filled in afterwards, once an ImGui context exists to hold
    // the atlas.
    ImGuiUiRendererTest() {
        world.log().setEcho(false);
        world.addService(std::make_unique<Screen>());
        canvas.addComponent<Canvas>();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // A null name keeps ImGui from reading or writing a settings file, which would carry state
        // between runs.
        io.IniFilename = nullptr;
        fonts = UiFonts::addTo(*io.Fonts, world.log());
        unsigned char* pixels;
        int w, h;
        // Fetching the pixels is what builds the atlas; NewFrame asserts on an unbuilt one. The
        // pixels themselves are not used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        // With no backend there is no real texture, so any non-null id will do.
        io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(1));
        io.DisplaySize = {1280, 720};
        io.DeltaTime = 1.0f / 60.0f;
    }
    // The context owns the atlas, so font pointers obtained from it are invalid after this.
    ~ImGuiUiRendererTest() override { ImGui::DestroyContext(); }

    GameObject& widget(const std::string& name, Rect r, GameObject* parent = nullptr) {
        GameObject& o = world.scene().createObject(name, parent ? parent : &canvas);
        o.addComponent<RectTransform>().place({0, 0}, r.min(), r.size());
        return o;
    }
    Image& image(const std::string& name, Rect r, Color c, GameObject* parent = nullptr) {
        Image& i = widget(name, r, parent).addComponent<Image>();
        i.color = c;
        return i;
    }

    // The vertices stay readable after Render until the next NewFrame, so boundsOf must be called
    // between two renders.
    void render() {
        ImGui::NewFrame();
        renderer.draw();
        ImGui::Render();
    }
    // The box around every vertex drawn in exactly this colour; empty when there is none.
    Rect boundsOf(Color c) const {
        // Compared as packed 8-bit channels including alpha, so a half-faded widget does not match
        // its full colour, nor do the transparent outer vertices of an anti-aliased edge.
        ImU32 col = ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
        float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
        for (const ImDrawVert& v : ImGui::GetBackgroundDrawList()->VtxBuffer) {
            if (v.col != col) continue;
            x0 = std::min(x0, v.pos.x), y0 = std::min(y0, v.pos.y);
            x1 = std::max(x1, v.pos.x), y1 = std::max(y1, v.pos.y);
        }
        // With no match the seeds are untouched and x0 is still above x1.
        return x0 > x1 ? Rect{} : Rect{x0, y0, x1 - x0, y1 - y0};
    }
    // Anti-aliased shapes put their solid vertices half a pixel inside the edge.
    static void expectRect(const Rect& got, const Rect& want) {
        EXPECT_NEAR(got.x, want.x, 0.75f);
        EXPECT_NEAR(got.y, want.y, 0.75f);
        // Size gets more slack than position because both edges can move in by half a pixel, a
        // whole pixel in total.
        EXPECT_NEAR(got.width, want.width, 1.25f);
        EXPECT_NEAR(got.height, want.height, 1.25f);
    }

    // Declaration order matters: the canvas is created in this world's scene, and the renderer
    // takes both the world and the fonts.
    World world;
    GameObject& canvas = world.scene().createObject("canvas");
    UiFonts fonts;
    ImGuiUiRenderer renderer{world, fonts};
};

TEST_F(ImGuiUiRendererTest, ImagesAreDrawnWhereTheLayoutPutsThemAndAsFilled) {
    image("plain", {200, 100, 100, 50}, {1, 0, 0, 1});
    Image& bar = image("bar", {400, 100, 200, 20}, {0, 0, 1, 1});
    bar.fillMethod = FillMethod::Horizontal;
    bar.setFillAmount(0.25f);
    Image& dial = image("dial", {800, 300, 100, 100}, {0, 1, 0, 1});
    dial.fillMethod = FillMethod::Radial360;
    dial.fillOrigin = 2;
    dial.setFillAmount(0.25f);
    render();
    expectRect(boundsOf({1, 0, 0, 1}), {200, 100, 100, 50});
    expectRect(boundsOf({0, 0, 1, 1}), {400, 100, 50, 20});
    // A quarter fill from origin 2 covers the top right quadrant: x from 850 to 900, y from 300 to
    // 350.
    expectRect(boundsOf({0, 1, 0, 1}), {850, 300, 50, 50});

    world.service<Screen>().setSize(1920, 1080);
    render();
    // The screen grew by 1920 / 1280 = 1.5, and so does the rectangle: 200 becomes 300, 100
    // becomes 150.
    expectRect(boundsOf({1, 0, 0, 1}), {300, 150, 150, 75});
}

TEST_F(ImGuiUiRendererTest, RotationTurnsThePictureAboutItsPivot) {
    Image& needle = image("needle", {500, 300, 200, 20}, {1, 1, 0, 1});
    auto& rt = *needle.gameObject().getComponent<RectTransform>();
    rt.pivot = {0.5f, 0.5f};
    // With the pivot in the middle, the position has to name the centre: 500 + 200 / 2 and 300 +
    // 20 / 2.
    rt.anchoredPosition = {600, 310};
    rt.rotation = 90.0f;
    render();
    // The quarter turn swaps width and height about (600, 310), giving x from 590 to 610 and y
    // from 210 to 410.
    expectRect(boundsOf({1, 1, 0, 1}), {590, 210, 20, 200});
}

TEST_F(ImGuiUiRendererTest, PanelsFadeWithTheirAnimatorAndClosedOnesAreNotDrawn) {
    GameObject& panel = widget("panel", {0, 0, 1280, 720});
    Animator& anim = panel.addComponent<Animator>();
    anim.motion = PanelMotion::Fade;
    image("content", {10, 10, 50, 50}, {1, 0, 1, 1}, &panel);
    world.frame(0.02f);
    render();
    EXPECT_EQ(boundsOf({1, 0, 1, 1}), Rect{});
    // The colour search alone would miss content drawn at a partial alpha, so the whole list must
    // be empty.
    EXPECT_EQ(ImGui::GetBackgroundDrawList()->VtxBuffer.Size, 0) << "a closed panel draws nothing";

    anim.setBool("on", true);
    world.runFrames(13);
    render();
    // Finding the exact opaque colour also shows that the fade has finished.
    expectRect(boundsOf({1, 0, 1, 1}), {10, 10, 50, 50});
}

TEST_F(ImGuiUiRendererTest, TextSitsInItsBoxByAlignment) {
    GameObject& box = widget("label", {100, 100, 400, 100});
    Text& text = box.addComponent<Text>();
    text.text = "Grüße Ωμέγα Дорога";
    text.color = {0, 1, 1, 1};
    text.fontSize = 30;
    text.alignment = TextAnchor::MiddleCenter;
    render();
    Rect drawn = boundsOf({0, 1, 1, 1});
    ASSERT_GT(drawn.width, 100.0f) << "glyphs of all three scripts are drawn";
    EXPECT_NEAR(drawn.center().x, 300.0f, 4.0f);
    // The box's centre is (300, 150); the vertical slack is wider because glyph shapes do not fill
    // their line evenly.
    EXPECT_NEAR(drawn.center().y, 150.0f, 8.0f);

    text.alignment = TextAnchor::UpperLeft;
    render();
    drawn = boundsOf({0, 1, 1, 1});
    EXPECT_NEAR(drawn.x, 100.0f, 4.0f);
    EXPECT_LT(drawn.y, 115.0f);
}

TEST_F(ImGuiUiRendererTest, LongTextWrapsInsideItsWidth) {
    Text& text = widget("label", {100, 100, 200, 300}).addComponent<Text>();
    text.text = "a long line of words that cannot fit in one row of the box";
    text.color = {0.5f, 0, 1, 1};
    render();
    Rect drawn = boundsOf(text.color);
    // The box ends at x = 300, with one pixel allowed for rounding.
    EXPECT_LE(drawn.x + drawn.width, 301.0f);
    EXPECT_GT(drawn.height, 3 * text.fontSize) << "it took several rows";
}

TEST_F(ImGuiUiRendererTest, MissingPictureDrawsItsColourAndIsReportedOnce) {
    Image& i = image("logo", {0, 0, 64, 64}, {0.25f, 0.5f, 0.75f, 1});
    i.sprite = "logo";
    render();
    // The second frame meets the same missing picture again, and the log count below must still be
    // one.
    render();
    expectRect(boundsOf(i.color), {0, 0, 64, 64});
    EXPECT_EQ(world.log().count("UI: no picture named \"logo\"; drawing its colour"), 1);
}

}  // namespace

namespace {

TEST_F(ImGuiUiRendererTest, TextIsDrawnFromTheNearestLargerFont) {
    constexpr int kSizeCount = std::size(UiFonts::kSizes);
    ASSERT_EQ(ImGui::GetIO().Fonts->Fonts.Size, 2 * kSizeCount) << "DejaVu and its bold";
    // Small text is made at its own size, or shrunk a little: shrunk from 20 px, 12 to 14 px
    // text lost the bottom bar of its E.
    for (float size : {12.0f, 13.0f, 14.0f, 15.0f})
        EXPECT_LT(fonts.forSize(size)->FontSize - size, 1.01f) << size;
    EXPECT_EQ(fonts.forSize(30, true)->FontSize, 40.0f);
    EXPECT_NE(fonts.forSize(30, true), fonts.forSize(30)) << "bold is a face of its own";
    // This set holds a single regular 20 px font, so the request falls back twice: from bold to
    // regular, and from 30 px to the largest there is.
    EXPECT_EQ(UiFonts({fonts.forSize(20)}).forSize(30, true), fonts.forSize(20))
        << "without the bold face, bold text is drawn regular";
    EXPECT_EQ(fonts.forSize(20)->FontSize, 20.0f);
    EXPECT_EQ(fonts.forSize(30)->FontSize, 40.0f);
    EXPECT_EQ(fonts.forSize(300)->FontSize, 80.0f) << "the largest serves anything bigger";
    // Neither order nor a null entry may matter: 20 is too small for 30, so 80 is chosen.
    UiFonts shuffled({fonts.forSize(80), nullptr, fonts.forSize(20)});
    EXPECT_EQ(shuffled.forSize(30)->FontSize, 80.0f);
    // An empty set gives null, which callers have to expect.
    EXPECT_EQ(UiFonts{}.forSize(30), nullptr);
}

}  // namespace
