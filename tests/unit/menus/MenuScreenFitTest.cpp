#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "unit/menus/MenuSceneFixture.h"

using engine::GameObject;
using engine::Rect;
using engine::UiLayout;

namespace {

struct Shape {
    int width, height;
};

// What a player must be able to press and read on every screen: a button at least 44 px
// (9 mm at the desktop's density) across, text at least 16 px on screens 720 px or more on
// their short side and 12 px on smaller ones.
float fingerPixels() {
    return std::max(44.0f, 9.0f * engine::Screen::kDefaultDpi / 25.4f);
}
float textPixels(const Shape& s) {
    return std::min(s.width, s.height) >= 720 ? 16.0f : 12.0f;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}
bool inside(const Rect& in, const Rect& out) {
    constexpr float kRounding = 0.01f;
    return in.x >= out.x - kRounding && in.y >= out.y - kRounding &&
           in.x + in.width <= out.x + out.width + kRounding &&
           in.y + in.height <= out.y + out.height + kRounding;
}

bool stretched(const GameObject& o) {
    const auto* rt = o.getComponent<engine::RectTransform>();
    return rt && rt->anchorMin == engine::Vec2{0, 0} && rt->anchorMax == engine::Vec2{1, 1};
}
bool isAncestor(const GameObject* up, const GameObject* o) {
    for (const GameObject* p = o->parent(); p; p = p->parent())
        if (p == up) return true;
    return false;
}
// A shade behind the type: a picture that holds nothing and lets touches through.
bool decoration(const GameObject& o) {
    const auto* image = o.getComponent<engine::Image>();
    return image && !image->raycastTarget && o.children().empty() &&
           !o.getComponent<engine::Button>();
}
// A label on a button, inside it: the button's caption.
bool captionOf(const GameObject& label, const GameObject& button) {
    return label.getComponent<engine::Text>() && !label.getComponent<engine::Image>() &&
           button.getComponent<engine::Button>() &&
           inside(UiLayout::frameOf(label)->rect, UiLayout::frameOf(button)->rect);
}

// Where a widget shows: in a list, only the part within the list's window.
Rect shownRect(const GameObject& o) {
    const engine::UiFrame frame = *UiLayout::frameOf(o);
    return frame.clipped ? frame.rect.intersection(frame.clip) : frame.rect;
}

// The main menu on a screen of one shape, each of its panels opened in turn.
class MenuScreenFitTest : public MenuSceneTest, public ::testing::WithParamInterface<Shape> {
  protected:
    MenuScreenFitTest() {
        world.service<engine::Screen>().setSize(GetParam().width, GetParam().height);
        returningPlayer();
    }

    std::string describe() const {
        return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    }

    // The widgets of the open panels: the panels on their layers and the buttons in them,
    // those shown now.
    std::vector<GameObject*> widgets(const std::vector<std::string>& roots) {
        screen_ = {0, 0, world.service<engine::Screen>().size().x,
                   world.service<engine::Screen>().size().y};
        std::vector<GameObject*> out;
        for (const std::string& path : roots) {
            GameObject& root = object(path);
            collect(root, out);
        }
        return out;
    }
    void collect(GameObject& o, std::vector<GameObject*>& out) const {
        for (GameObject* child : o.children()) {
            if (!child->activeSelf() || !child->getComponent<engine::RectTransform>()) continue;
            auto frame = UiLayout::frameOf(*child);
            // A panel slid off the screen while closed (the stage's detail before a stage is
            // chosen); one that stays in sight is checked.
            const auto* anim = child->getComponent<engine::Animator>();
            if (frame && anim && !anim->isOpening() && !overlap(frame->rect, screen_)) continue;
            // A row of a list scrolled part out of its window is scrolled in to be pressed.
            if (!frame || frame->hidden() || (frame->clipped && !inside(frame->rect, frame->clip)))
                continue;
            const bool layer = stretched(*child);
            const bool onLayer = stretched(o) || o.getComponent<engine::Canvas>();
            if (!layer && !decoration(*child) && (onLayer || child->getComponent<engine::Button>()))
                out.push_back(child);
            collect(*child, out);
        }
    }

    // Nothing off the safe area, no two widgets over each other, every button big enough and
    // on top where a finger comes down on it, every text big enough to read.
    void expectFits(const std::vector<std::string>& roots, const std::string& when) {
        SCOPED_TRACE(describe() + ", " + when);
        const Rect screen = world.service<engine::Screen>().safeArea();
        const auto all = widgets(roots);
        ASSERT_FALSE(all.empty());
        for (size_t i = 0; i < all.size(); ++i) {
            const Rect a = shownRect(*all[i]);
            EXPECT_TRUE(inside(a, screen)) << all[i]->name() << " is off the screen, at " << a.x
                                           << "," << a.y << " " << a.width << "x" << a.height;
            for (size_t j = i + 1; j < all.size(); ++j) {
                if (isAncestor(all[i], all[j]) || isAncestor(all[j], all[i])) continue;
                if (captionOf(*all[i], *all[j]) || captionOf(*all[j], *all[i])) continue;
                EXPECT_FALSE(overlap(a, shownRect(*all[j])))
                    << all[i]->name() << " and " << all[j]->name();
            }
            if (auto* button = all[i]->getComponent<engine::Button>()) {
                EXPECT_GE(std::min(a.width, a.height), fingerPixels() - 0.01f)
                    << all[i]->name() << " is too small for a finger";
                // A locked swatch takes its touches on its lock, which buys it.
                const engine::Selectable* hit =
                    world.service<engine::UiEvents>().selectableAt(a.center());
                EXPECT_TRUE(hit == button || (hit && isAncestor(all[i], &hit->gameObject())))
                    << all[i]->name() << " is covered";
            }
        }
        expectLegible(roots);
    }

    void expectLegible(const std::vector<std::string>& roots) {
        int seen = 0;
        for (const std::string& path : roots)
            for (engine::Component* c : world.scene().components()) {
                auto* text = dynamic_cast<engine::Text*>(c);
                if (!text || text->text.empty() || !text->gameObject().activeInHierarchy() ||
                    !isAncestor(&object(path), &text->gameObject()))
                    continue;
                auto frame = UiLayout::frameOf(text->gameObject());
                if (!frame || frame->hidden()) continue;
                ++seen;
                EXPECT_GE(text->fontSize * frame->pixelsPerUnit, textPixels(GetParam()) - 0.01f)
                    << text->gameObject().name() << " \"" << text->text << "\"";
            }
        EXPECT_GT(seen, 0);
    }

    Rect screen_;

    // Opens a panel from the home screen, checks it and closes it again.
    void expectPanelFits(const char* open, const std::string& root, const char* close) {
        press(open);
        expectFits({root}, root);
        press(close);
    }
};

const std::vector<std::string> kHome{"Canvas/Menu"};

TEST_P(MenuScreenFitTest, TheHomeScreenAndEachPanelFit) {
    openMenu();
    object("Canvas/Menu/TutBubble").setActive(true);  // as on the first visits
    expectFits(kHome, "the home screen");
    expectPanelFits("Canvas/Menu/CoinPill/FreeCoinsButton", "Canvas/FreeCoins",
                    "Canvas/FreeCoins/FreeCoinsCard/CloseButton");
    expectPanelFits("Canvas/Menu/DailyButton/OpenDaily", "Canvas/Daily",
                    "Canvas/Daily/DailyCard/CloseButton");
    expectPanelFits("Canvas/Menu/TrophiesButton", "Canvas/TrophiesView",
                    "Canvas/TrophiesView/TrophiesViewCard/CloseButton");
    expectPanelFits("Canvas/Menu/CustomizeButton", "Canvas/Customize",
                    "Canvas/Customize/CustomizeCard/CloseButton");
    object("Canvas/LoadingScreen").setActive(true);
    expectFits({"Canvas/LoadingScreen"}, "loading");
}

TEST_P(MenuScreenFitTest, TheNewsFit) {
    keys().setInt(std::string(engine::applicationVersion()), 0);
    openMenu();
    ASSERT_TRUE(shown("Canvas/WhatsNew"));
    expectFits({"Canvas/WhatsNew"}, "the news");
}

TEST_P(MenuScreenFitTest, TheStagesFit) {
    openMenu();
    press("Canvas/Menu/PlayButton");
    expectFits({"Canvas/Stages"}, "the stages");
    for (int stage : {0, 1, 2}) {
        press("Canvas/Stages/Stage" + std::to_string(stage));
        // Beside the stage cards, or over them as a page of its own on a small screen.
        expectFits({"Canvas/Stages/StageDetail"}, "stage " + std::to_string(stage) + " chosen");
        press("Canvas/Stages/StageDetail/BackButton");
    }
}

TEST_P(MenuScreenFitTest, TheGarageAndItsShopPanelsFit) {
    openMenu();
    press("Canvas/Menu/GarageButton");
    const std::vector<std::string> garage{"Canvas/Shop", "Canvas/Arrows"};
    expectFits(garage, "the garage");
    for (const char* button : {"PaintButton", "EngineButton", "TopSpeedButton", "FuelButton"}) {
        press(std::string("Canvas/Shop/") + button);
        expectFits(garage, button);
    }
    press("Canvas/Arrows/ArrowRight");  // a car not owned: its price and the locked panels
    expectFits(garage, "a car for sale");
}

// A window dragged to another shape: the open panel is laid out again.
TEST_P(MenuScreenFitTest, TurningTheScreenRoundLaysTheMenuOutAgain) {
    openMenu();
    world.service<engine::Screen>().setSize(GetParam().height, GetParam().width);
    frames(2);
    expectFits(kHome, "turned round");
    press("Canvas/Menu/GarageButton");
    expectFits({"Canvas/Shop", "Canvas/Arrows"}, "the garage turned round");
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuScreenFitTest,
                         ::testing::Values(Shape{720, 1280}, Shape{500, 700}, Shape{800, 480},
                                           Shape{1280, 720}, Shape{1280, 400}, Shape{2560, 1080},
                                           Shape{1080, 2340}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
