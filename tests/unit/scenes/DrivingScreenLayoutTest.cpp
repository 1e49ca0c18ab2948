#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/PictureLibrary.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/core/ui/UiLayout.h"
#include "engine/physics/PhysicsWorld.h"
#include "scenes/content/GamePictures.h"
#include "scenes/levels/CityLevel.h"
#include "scenes/levels/ExplorationCity.h"
#include "scenes/levels/OffRoadScene.h"
#include "scenes/levels/TestDrive.h"
#include "state/Keys.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
// DejaVu Sans draws a digit 0.64 of the font size wide.
constexpr float kDigitWidth = 0.64f;

struct Setup {
    int width, height;
    int car;
    float dpi = Screen::kDefaultDpi;
    Screen::Insets insets{};
    // The share of the millimetre sizes kept: a 720p phone cannot hold every key at 9 mm.
    float physical = 1.0f;
    const char* scene = kTestDriveScene;  // or a level with more on its screen
};

std::string describe(const Setup& s) {
    return std::string(s.scene) + " " + std::to_string(s.width) + "x" + std::to_string(s.height) +
           " at " + std::to_string(int(s.dpi)) + " dpi, car " + std::to_string(s.car);
}
void PrintTo(const Setup& s, std::ostream* os) {
    *os << describe(s);
}

// What the player must be able to press and read on every screen: a finger-sized button is
// at least 44 px and about 9 mm across; text is at least 16 px on screens 720 px or more on
// their short side, at least 12 px on smaller ones, and at least 1.9 mm tall on dense ones.
float millimetres(const Setup& s, float mm) {
    return mm * s.physical * s.dpi / 25.4f;
}
float fingerPixels(const Setup& s) {
    return std::max(44.0f, millimetres(s, 9.0f));
}
float textPixels(const Setup& s) {
    float least = std::min(s.width, s.height) >= 720 ? 16.0f : 12.0f;
    return std::max(least, millimetres(s, 1.9f));
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool stretched(const GameObject& o) {
    const auto* rt = o.getComponent<RectTransform>();
    return rt && rt->anchorMin == Vec2{0, 0} && rt->anchorMax == Vec2{1, 1};
}

// A panel of its own on the screen: straight on a canvas or on a full-screen layout of one.
bool panel(const GameObject& o) {
    const GameObject* up = o.parent();
    return up && !stretched(o) && (up->getComponent<Canvas>() || stretched(*up));
}

bool isAncestor(const GameObject* up, const GameObject* o) {
    for (const GameObject* p = o->parent(); p; p = p->parent())
        if (p == up) return true;
    return false;
}

// The test drive of one car on a screen of one size, its widgets as the player sees them.
class DrivingScreenLayoutTest : public ::testing::TestWithParam<Setup> {
  protected:
    DrivingScreenLayoutTest() {
        world.log().setEcho(false);
        PhysicsWorld::install(world);
        feed = &UiEvents::install(world).input().feed();
        Screen& screen = world.service<Screen>();
        screen.setSize(GetParam().width, GetParam().height);
        screen.setDpi(GetParam().dpi);
        screen.setInsets(GetParam().insets);
        registerTestDrive(world);
        registerCity(world);
        registerExplorationCity(world);
        registerOffRoadScene(world);
        world.keys().setInt(keys::Car, GetParam().car);
        // The city as its missions show it: the track race opens on its laps panel instead.
        world.keys().setInt(keys::CityTrack, 1);
        // Both steering sets take their turn across the cars.
        world.keys().setInt(keys::Steering, GetParam().car % 2);
        world.scenes().load(GetParam().scene);
        world.runFrames(3);  // loaded, started, the roof button shown
    }

    // Everything a player can touch or read: the panels, and the buttons inside them. An
    // object switched off by itself under shown parents counts too, as the game shows it at
    // times (the mirror's picture, the ride-height and roof buttons, the layouts' gauges).
    std::vector<GameObject*> widgets() {
        std::vector<GameObject*> out;
        for (Component* c : world.scene().components()) {
            GameObject& o = c->gameObject();
            if (c != o.components().front().get() || !o.getComponent<RectTransform>()) continue;
            const GameObject* up = o.parent();
            if (up && !up->activeInHierarchy()) continue;
            auto frame = UiLayout::frameOf(o);
            if (frame && frame->hidden()) continue;  // a closed menu panel
            if (panel(o) || (o.getComponent<Button>() && !stretched(o))) out.push_back(&o);
        }
        return out;
    }

    void expectNoOverlaps(const std::string& when) {
        SCOPED_TRACE(describe(GetParam()) + ", " + when);
        const Rect screen = world.service<Screen>().safeArea();
        auto all = widgets();
        ASSERT_GT(all.size(), 20u);
        for (size_t i = 0; i < all.size(); ++i) {
            Rect a = UiLayout::frameOf(*all[i])->rect;
            EXPECT_TRUE(a.x >= screen.x && a.y >= screen.y &&
                        a.x + a.width <= screen.x + screen.width &&
                        a.y + a.height <= screen.y + screen.height)
                << all[i]->name() << " is off the safe area";
            for (size_t j = i + 1; j < all.size(); ++j) {
                if (isAncestor(all[i], all[j]) || isAncestor(all[j], all[i])) continue;
                Rect b = UiLayout::frameOf(*all[j])->rect;
                EXPECT_FALSE(overlap(a, b)) << all[i]->name() << " and " << all[j]->name();
            }
        }
    }

    void click(const char* name) {
        GameObject* o = world.scene().find(name);
        ASSERT_NE(o, nullptr) << name;
        Vec2 at = o->getComponent<RectTransform>()->screenRect().center();
        feed->touchDown(7, at);
        world.frame(kStep);
        feed->touchUp(7, at);
        world.frame(kStep);
    }

    // Every button is big enough for a finger and takes the touches on it, through the touch
    // routing. A picture (a gauge, the map) takes those on it itself, so none reaches the
    // camera's touch area under everything; through a label or the gaps of a panel of keys a
    // touch reaches that area at most, never another control.
    void expectEveryControlWithinReach(const std::string& when) {
        SCOPED_TRACE(describe(GetParam()) + ", " + when);
        const UiEvents& events = world.service<UiEvents>();
        for (GameObject* o : widgets()) {
            Rect r = UiLayout::frameOf(*o)->rect;
            if (o->getComponent<Button>()) {
                EXPECT_GE(std::min(r.width, r.height), fingerPixels(GetParam()) - 0.01f)
                    << o->name() << " is too small for a finger";
            }
            if (!o->activeInHierarchy()) continue;
            Selectable* hit = events.selectableAt(r.center());
            const GameObject* by = hit ? &hit->gameObject() : nullptr;
            bool inside = by && (by == o || isAncestor(o, by));
            if (auto* button = o->getComponent<Button>())
                EXPECT_EQ(hit, button) << o->name() << " is covered";
            else if (o->getComponent<Image>() || o->getComponent<RawImage>())
                EXPECT_TRUE(!by || inside)
                    << "a touch on " << o->name() << " reaches " << by->name();
            else
                EXPECT_TRUE(!by || inside || stretched(*by))
                    << "a touch on " << o->name() << " reaches " << by->name();
        }
    }

    // Every text the player may read, at the size it is drawn.
    void expectLegibleText(const std::string& when) {
        SCOPED_TRACE(describe(GetParam()) + ", " + when);
        int seen = 0;
        for (Component* c : world.scene().components()) {
            auto* text = dynamic_cast<Text*>(c);
            if (!text) continue;
            auto frame = UiLayout::frameOf(text->gameObject());
            if (!frame || frame->hidden()) continue;  // a closed panel's
            ++seen;
            EXPECT_GE(text->fontSize * frame->pixelsPerUnit, textPixels(GetParam()) - 0.01f)
                << text->gameObject().name() << " \"" << text->text << "\"";
        }
        EXPECT_GT(seen, 30);
    }

    void expectAllFit(const std::string& when) {
        expectNoOverlaps(when);
        expectEveryControlWithinReach(when);
        expectLegibleText(when);
    }

    World world;
    InputFeed* feed = nullptr;
};

TEST_P(DrivingScreenLayoutTest, NoTwoWidgetsCoverEachOtherInAnyLayout) {
    expectAllFit("first dashboard layout");
    if (std::string(GetParam().scene) == kCityScene) {
        GameObject* sign = world.scene().findIncludingInactive("SpeedOver");
        ASSERT_NE(sign, nullptr);
        sign->setActive(true);  // as while the car is over the limit
        expectEveryControlWithinReach("the over-speed sign shown");
    }
    click("MirrorButton");
    ASSERT_TRUE(world.scene().find("RearViewMirror")) << "the mirror's picture shows";
    click("TachButton");
    ASSERT_EQ(world.keys().getInt(keys::tach), 1);
    expectAllFit("second dashboard layout, the mirror shown");
    for (int i = 0; i < 3; ++i) click("CamSwitch");
    ASSERT_TRUE(world.scene().find("InteriorTach")) << "the cockpit view's gauge";
    expectAllFit("the cockpit view");
}

// A phone turned round, a window dragged to another shape: the screen is laid out again.
TEST_P(DrivingScreenLayoutTest, TurningTheScreenRoundLaysItOutAgain) {
    world.service<Screen>().setSize(GetParam().height, GetParam().width);
    world.frame(kStep);
    expectAllFit("turned round");
}

// The pause panel opens over everything in the middle of the safe area, all of it on the
// screen, its words legible and its buttons big enough and on top.
TEST_P(DrivingScreenLayoutTest, ThePausePanelOpensOnTheScreenAndReads) {
    SCOPED_TRACE(describe(GetParam()));
    click("PauseButton");
    for (int i = 0; i < 30; ++i) world.frame(kStep);  // it opens in real time, the game paused
    GameObject* panel = world.scene().find("PausePanel");
    ASSERT_NE(panel, nullptr);
    const Rect area = world.service<Screen>().safeArea();
    const Rect r = UiLayout::frameOf(*panel)->rect;
    EXPECT_GT(r.width, 0.0f);
    constexpr float kRounding = 0.01f;
    EXPECT_TRUE(r.x >= area.x - kRounding && r.y >= area.y - kRounding &&
                r.x + r.width <= area.x + area.width + kRounding &&
                r.y + r.height <= area.y + area.height + kRounding)
        << "the panel is off the safe area";
    expectLegibleText("the pause panel open");
    int buttons = 0;
    for (Component* c : world.scene().components()) {
        auto* button = dynamic_cast<Button*>(c);
        if (!button || !isAncestor(panel, &button->gameObject())) continue;
        ++buttons;
        Rect b = UiLayout::frameOf(button->gameObject())->rect;
        EXPECT_GE(std::min(b.width, b.height), fingerPixels(GetParam()) - 0.01f)
            << button->gameObject().name();
        EXPECT_EQ(world.service<UiEvents>().selectableAt(b.center()), button)
            << button->gameObject().name();
    }
    EXPECT_EQ(buttons, 3) << "resume, restart, main menu";
}

// Stock pictures show undistorted: every image naming one is a widget of the picture's shape.
TEST_P(DrivingScreenLayoutTest, EveryPictureExistsAndKeepsItsShape) {
    SCOPED_TRACE(describe(GetParam()));
    PictureLibrary pictures;
    addGamePictures(pictures);
    int named = 0;
    for (Component* c : world.scene().components()) {
        auto* image = dynamic_cast<Image*>(c);
        if (!image || image->sprite.empty()) continue;
        ++named;
        ASSERT_TRUE(pictures.has(image->sprite)) << image->sprite;
        Vec2 size = image->gameObject().getComponent<RectTransform>()->sizeDelta;
        Vec2 drawn = pictures.sizeOf(image->sprite);
        EXPECT_NEAR(size.x / size.y, drawn.x / drawn.y, 0.01f) << image->sprite;
    }
    EXPECT_GT(named, 20);
}

// Neighbouring numbers round each dial leave space between them.
TEST_P(DrivingScreenLayoutTest, DialNumbersStandApart) {
    SCOPED_TRACE(describe(GetParam()));
    for (const char* dial : {"RevText", "SpeedText"}) {
        std::vector<const Text*> numbers;
        for (Component* c : world.scene().components()) {
            auto* text = dynamic_cast<Text*>(c);
            if (text && text->gameObject().name() == dial && text->gameObject().activeInHierarchy())
                numbers.push_back(text);
        }
        ASSERT_GE(numbers.size(), 8u) << dial;
        auto box = [](const Text* t) {
            Rect r = t->gameObject().getComponent<RectTransform>()->screenRect();
            float scale = UiLayout::frameOf(t->gameObject())->pixelsPerUnit;
            float w = kDigitWidth * t->fontSize * scale * static_cast<float>(t->text.size());
            float h = t->fontSize * scale;
            return Rect{r.center().x - w / 2, r.center().y - h / 2, w, h};
        };
        for (size_t i = 1; i < numbers.size(); ++i)
            EXPECT_FALSE(overlap(box(numbers[i - 1]), box(numbers[i])))
                << dial << " " << numbers[i - 1]->text << " and " << numbers[i]->text;
    }
}

std::vector<Setup> setups() {
    constexpr float kPhone = 320.0f, kTallPhone = 400.0f, kSmallPhone = 240.0f;
    std::vector<Setup> screens = {
        {1280, 720, 0},
        {1920, 1080, 0},
        {1280, 960, 0},
        {2340, 1080, 0},
        {720, 1280, 0},
        {500, 700, 0},
        {1280, 400, 0},
        {800, 480, 0},
        {1024, 768, 0},
        {2560, 1080, 0},
        {3840, 2160, 0},
        // Phones: a finger needs more of their pixels, in either orientation. A 720p phone
        // keeps 80% of the millimetres (7.2 mm for a finger), a 3.9-inch 800x480 one 70%.
        {2340, 1080, 0, kTallPhone},
        {1080, 2340, 0, kTallPhone},
        {1280, 720, 0, kPhone, {}, 0.8f},
        {720, 1280, 0, kPhone, {}, 0.8f},
        {800, 480, 0, kSmallPhone, {}, 0.7f},
        // A notch on the left of a phone held sideways, at the top of one held upright.
        {2340, 1080, 0, kTallPhone, {100, 0, 0, 0}},
        {1080, 2340, 0, kTallPhone, {0, 100, 0, 0}},
    };
    std::vector<Setup> out;
    for (const Setup& screen : screens)
        for (int car = 0; car < 6; ++car) {
            out.push_back(screen);
            out.back().car = car;
        }
    // The levels' mission lines under the switches, on screens of every kind.
    for (const char* level : {kCityScene, kExplorationCity, kOffRoadScene})
        for (Setup screen :
             {Setup{1280, 720, 0}, Setup{720, 1280, 3}, Setup{500, 700, 1}, Setup{1280, 400, 2},
              Setup{800, 480, 4}, Setup{2560, 1080, 5}, Setup{2340, 1080, 0, kTallPhone}}) {
            screen.scene = level;
            out.push_back(screen);
        }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, DrivingScreenLayoutTest, ::testing::ValuesIn(setups()),
                         [](const auto& info) {
                             const Setup& s = info.param;
                             std::string name = std::to_string(s.width) + "x" +
                                                std::to_string(s.height) + "At" +
                                                std::to_string(int(s.dpi)) + "Dpi";
                             if (s.insets.left > 0 || s.insets.top > 0) name += "Notched";
                             const std::string scene = s.scene;
                             if (scene == kCityScene) name = "City" + name;
                             if (scene == kExplorationCity) name = "OldTown" + name;
                             if (scene == kOffRoadScene) name = "Mountain" + name;
                             return name + "Car" + std::to_string(s.car);
                         });

}  // namespace
