#include "engine/core/ui/FlowBox.h"
#include "engine/core/ui/PanelPlacer.h"
#include "engine/core/ui/ScreenLayout.h"
#include "engine/core/ui/Text.h"
#include "engine/core/ui/UiLayout.h"
#include "unit/ui/UiFixture.h"

namespace uitest {
namespace {

using Slide = PanelPlacer::Slide;

Rect frameOf(const GameObject& o) {
    return UiLayout::frameOf(o)->rect;
}

// A scaled panel grows about its pivot with everything in it, and touches follow what is drawn.
TEST_F(UiFixture, AScaledPanelGrowsWithItsContentsAndTakesTouchesWhereItIsDrawn) {
    GameObject& panel = widget("panel", {0, 0}, {100, 100}, {100, 50});
    panel.getComponent<RectTransform>()->pivot = {0, 0};
    panel.getComponent<RectTransform>()->scale = 2.0f;
    Button& inside = button("inside", {50, 0}, {50, 50}, &panel);
    auto& label = widget("label", {0, 0}, {}, {50, 50}, &panel).addComponent<Text>();
    label.fontSize = 16.0f;

    EXPECT_EQ(frameOf(panel), (Rect{100, 100, 200, 100}));
    EXPECT_EQ(frameOf(inside.gameObject()), (Rect{200, 100, 100, 100}));
    EXPECT_FLOAT_EQ(UiLayout::frameOf(label.gameObject())->pixelsPerUnit, 2.0f)
        << "its text is drawn twice as large";
    feed.touchDown(0, {290, 190});  // outside the button as built, inside it as drawn
    frame();
    EXPECT_EQ(took(), (Calls{"inside:press"}));
}

TEST_F(UiFixture, APinnedWidgetLandsOnItsRectangleWhateverItsParentAndKeepsItsPivot) {
    world.service<Screen>().setSize(1920, 1080);  // 1.5 pixels per unit
    GameObject& holder = widget("holder", {0.5f, 0.5f}, {30, -20}, {400, 300});
    GameObject& gauge = widget("gauge", {1, 1}, {-10, -10}, {120, 60}, &holder);
    const Vec2 pivot = gauge.getComponent<RectTransform>()->pivot;

    const Rect wanted{700, 640, 360, 180};
    UiLayout::pin(gauge, wanted, 3.0f);
    Rect got = frameOf(gauge);
    EXPECT_NEAR(got.x, wanted.x, 1e-3f);
    EXPECT_NEAR(got.y, wanted.y, 1e-3f);
    EXPECT_NEAR(got.width, wanted.width, 1e-3f);
    EXPECT_NEAR(got.height, wanted.height, 1e-3f);
    EXPECT_FLOAT_EQ(UiLayout::frameOf(gauge)->pixelsPerUnit, 3.0f);
    EXPECT_EQ(gauge.getComponent<RectTransform>()->pivot, pivot);
}

// Each panel takes the first spot with room; one that would overlap slides to the nearest free
// place along its edge, and one with no room anywhere is refused.
TEST(PanelPlacer, PlacesInOrderSlidesPastWhatIsThereAndRefusesWhatCannotFit) {
    PanelPlacer placer({0, 0, 1000, 500}, 10);
    auto pedals = placer.place({200, 200}, {placer.at({1, 1})});
    ASSERT_TRUE(pedals);
    EXPECT_EQ(*pedals, (Rect{800, 300, 200, 200}));
    auto gears = placer.place({80, 400}, {placer.at({1, 0}), placer.leftOf(pedals, 1)});
    ASSERT_TRUE(gears) << "no room above the pedals: beside them, bottoms level";
    EXPECT_EQ(*gears, (Rect{710, 100, 80, 400}));
    auto gauge = placer.place({500, 100}, {placer.at({0.5f, 1}, Slide::Across)});
    ASSERT_TRUE(gauge);
    EXPECT_EQ(*gauge, (Rect{200, 400, 500, 100})) << "slid left of the gears, a gap away";
    EXPECT_FALSE(placer.place({600, 450}, {placer.at({0, 0}), placer.below(gauge, 0)}));
    EXPECT_FALSE(placer.place({100, 100}, {placer.below(std::nullopt, 0)}))
        << "no spot next to a panel that was never placed";
    EXPECT_EQ(placer.placed().size(), 3u);
}

// A row of a small key and a big pedal: the key grows to a finger's size, the pedal keeps the
// screen's scale, and the row is as long as both and the gap.
TEST_F(UiFixture, AFlowBoxGrowsOnlyWhatIsTooSmallToPressOrRead) {
    GameObject& key = button("key", {}, {50, 40}).gameObject();
    GameObject& pedal = button("pedal", {}, {100, 200}).gameObject();
    GameObject& readout = widget("readout", {0, 0}, {}, {80, 20});
    readout.addComponent<Text>().fontSize = 10.0f;
    UiSizing sizing;
    sizing.scale = 0.5f;
    sizing.fingerPx = 44.0f;
    sizing.textPx = 12.0f;
    sizing.gapPx = 5.0f;
    FlowBox row =
        FlowBox::row({FlowBox::of(&key), FlowBox::of(&pedal), FlowBox::of(nullptr)}, {0.5f, 1.0f});
    EXPECT_EQ(row.measure(sizing), (Vec2{55.0f + 5.0f + 50.0f, 100.0f}));
    row.place({10, 20}, sizing);
    EXPECT_EQ(frameOf(key), (Rect{10, 20 + 100 - 44, 55, 44})) << "at the row's bottom";
    EXPECT_EQ(frameOf(pedal), (Rect{70, 20, 50, 100}));
    EXPECT_EQ(FlowBox::of(&readout).measure(sizing), (Vec2{96, 24})) << "text of 10 units to 12 px";
}

TEST_F(UiFixture, AScreenLayoutRunsAtTheStartAndWhenTheScreenChanges) {
    std::vector<Vec2> seen;
    auto& layout = world.scene().createObject("layout").addComponent<ScreenLayout>();
    layout.arrange = [&](const Screen& screen) { seen.push_back(screen.size()); };
    frame();
    frame();
    world.service<Screen>().setSize(720, 1280);
    frame();
    world.service<Screen>().setDpi(320);
    frame();
    world.service<Screen>().setInsets({0, 90, 0, 0});
    frame();
    frame();
    EXPECT_EQ(seen, (std::vector<Vec2>{{1280, 720}, {720, 1280}, {720, 1280}, {720, 1280}}));
    EXPECT_EQ(world.service<Screen>().safeArea(), (Rect{0, 90, 720, 1190}));
}

}  // namespace
}  // namespace uitest
