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
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/StandardPictures.h"
#include "engine/core/ui/Text.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/core/ui/UiLayout.h"
#include "engine/physics/PhysicsWorld.h"
#include "scenes/TestDrive.h"
#include "state/Keys.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
// DejaVu Sans draws a digit 0.64 of the font size wide.
constexpr float kDigitWidth = 0.64f;

struct Setup {
    int width, height;
    int car;
};

std::string describe(const Setup& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height) + " car " +
           std::to_string(s.car);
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
        world.service<Screen>().setSize(GetParam().width, GetParam().height);
        registerTestDrive(world);
        world.keys().setInt(keys::Car, GetParam().car);
        // Both steering sets take their turn across the cars.
        world.keys().setInt(keys::Steering, GetParam().car % 2);
        world.scenes().load(kTestDriveScene);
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
            if (panel(o) || (o.getComponent<Button>() && !stretched(o))) out.push_back(&o);
        }
        return out;
    }

    void expectNoOverlaps(const std::string& when) {
        SCOPED_TRACE(describe(GetParam()) + ", " + when);
        const Rect screen{0, 0, float(GetParam().width), float(GetParam().height)};
        auto all = widgets();
        ASSERT_GT(all.size(), 20u);
        for (size_t i = 0; i < all.size(); ++i) {
            Rect a = UiLayout::frameOf(*all[i])->rect;
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= screen.width &&
                        a.y + a.height <= screen.height)
                << all[i]->name() << " is off the screen";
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

    World world;
    InputFeed* feed = nullptr;
};

TEST_P(DrivingScreenLayoutTest, NoTwoWidgetsCoverEachOtherInAnyLayout) {
    expectNoOverlaps("first dashboard layout");
    click("MirrorButton");
    ASSERT_TRUE(world.scene().find("RearViewMirror")) << "the mirror's picture shows";
    click("TachButton");
    ASSERT_EQ(world.keys().getInt(keys::tach), 1);
    expectNoOverlaps("second dashboard layout, the mirror shown");
    for (int i = 0; i < 3; ++i) click("CamSwitch");
    ASSERT_TRUE(world.scene().find("InteriorTach")) << "the cockpit view's gauge";
    expectNoOverlaps("the cockpit view");
}

// Stock pictures show undistorted: every image naming one is a widget of the picture's shape.
TEST_P(DrivingScreenLayoutTest, EveryPictureExistsAndKeepsItsShape) {
    SCOPED_TRACE(describe(GetParam()));
    PictureLibrary pictures = standardPictures();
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
    std::vector<Setup> out;
    // The reference screen, full HD, a 4:3 tablet and a 19.5:9 phone.
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{1280, 960}, Vec2{2340, 1080}})
        for (int car = 0; car < 6; ++car) out.push_back({int(screen.x), int(screen.y), car});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, DrivingScreenLayoutTest, ::testing::ValuesIn(setups()),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + "Car" +
                                    std::to_string(info.param.car);
                         });

}  // namespace
