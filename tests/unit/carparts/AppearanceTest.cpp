/*
 * These tests write a saved key or feed a key press, run a few frames, and read back what the car
 * shows. They cover body paint chosen by an index per car, plate and sticker text, and two kinds
 * of key-driven lights. The components differ in when they look: paint and plate follow a key that
 * changes during play, while the sticker keeps what it read at the start. Bad input, such as
 * unknown paints or broken text, must lead to a defined look.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/TextMesh.h"
#include "state/Keys.h"
#include "vehicle/CarColor.h"
#include "vehicle/NumberPlate.h"
#include "vehicle/Sticker.h"
#include "vehicle/brake_light.h"
#include "vehicle/on_off_light.h"

using namespace engine;

namespace {

// Scales channels from 0..255 to 0..1 with full opacity, so 166 becomes about 0.651.
constexpr Color rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// Builds car 3 with three painted panels and one trim piece, all four on the same material. The
// trim is left out of the Paint list, so it reveals a change made to the material itself.
class CarColorTest : public ::testing::Test {
  protected:
    CarColorTest() {
        // The log still records its lines with echo off, and later tests count them.
        world.log().setEcho(false);
        auto& car = world.scene().createObject("Car");
        paint = &car.addComponent<CarColor>();
        paint->CurrentCar = 3;
        // This grey is not in the palette, so a panel that was never painted cannot pass for a
        // painted one.
        body = makeMaterial("BodyShell", Color{0.5f, 0.5f, 0.5f, 1.0f});
        for (const char* part : {"Body", "Doors", "Bonnet"}) {
            auto& r = world.scene().createObject(part, &car).addComponent<MeshRenderer>();
            r.sharedMaterial = body;
            paint->Paint.push_back(&r);
        }
        trim = &world.scene().createObject("Trim", &car).addComponent<MeshRenderer>();
        trim->sharedMaterial = body;  // shares the material but is not painted
    }
    // The car number has to match CurrentCar above, or the component reads a different key.
    void paintIndex(int p) { world.keys().setInt(keys::carColor(3), p); }
    void expectBody(Color c) {
        for (MeshRenderer* r : paint->Paint) EXPECT_EQ(r->color(), c) << r->gameObject().name();
    }

    World world;
    CarColor* paint = nullptr;
    MaterialPtr body;
    MeshRenderer* trim = nullptr;
};

TEST_F(CarColorTest, ThePaletteHoldsTheShopsElevenColours) {
    // The order matters, since the position in this list is the paint index stored in the key.
    const Color expected[] = {rgb(255, 255, 255), rgb(0, 166, 31),  rgb(0, 0, 0),   rgb(147, 0, 3),
                              rgb(255, 255, 0),   rgb(0, 44, 255),  rgb(0, 10, 55), rgb(255, 0, 0),
                              rgb(106, 106, 106), rgb(255, 0, 150), rgb(0, 44, 0)};
    ASSERT_EQ(CarColor::palette().size(), std::size(expected));
    // A frame of zero length starts the components before the timed frames.
    world.frame(0.0f);
    for (int p = 0; p < CarColor::kPaints; ++p) {
        paintIndex(p);
        world.runFrames(1);
        SCOPED_TRACE(p);
        expectBody(expected[p]);
    }
}

TEST_F(CarColorTest, EachPartGetsItsOwnPaintAndTheSharedMaterialStays) {
    paintIndex(5);
    world.runFrames(1);
    expectBody(rgb(0, 44, 255));
    EXPECT_EQ(body->color, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(trim->color(), body->color) << "an unpainted part sharing the material";
}

TEST_F(CarColorTest, AMissingPaintKeyIsWhite) {
    world.runFrames(1);
    expectBody(Color::white());
}

TEST_F(CarColorTest, AnUnknownPaintKeepsTheColourAndIsReportedOnce) {
    // Starting from red makes a fall back to white, the colour for a missing key, show up as a
    // failure.
    paintIndex(7);
    world.runFrames(1);
    // 11 is one past the last index of the eleven paints. Each bad value stays for 25 frames, so a
    // report made once per frame would be counted 25 times. The number is part of the message,
    // which keeps the three counts apart.
    for (int bad : {11, -1, 1000000}) {
        paintIndex(bad);
        world.runFrames(25);
        expectBody(rgb(255, 0, 0));
        EXPECT_EQ(world.log().count("CarColor: no paint " + std::to_string(bad) +
                                    " for car 3; the body keeps its colour"),
                  1);
    }
}

TEST_F(CarColorTest, APaintBoughtMidLevelShowsAtTheNextStep) {
    // The first frame paints the car white, so the colour below can come only from reading the key
    // again.
    world.runFrames(1);
    paintIndex(9);
    world.runFrames(1);
    expectBody(rgb(255, 0, 150));
}

TEST_F(CarColorTest, OnlyItsOwnCarsKeyCounts) {
    // Index 4 is yellow, so reading the wrong car's key would show.
    world.keys().setInt(keys::carColor(2), 4);
    world.runFrames(1);
    expectBody(Color::white());
}

TEST_F(CarColorTest, NothingToPaintIsNotAnError) {
    paint->Paint.clear();
    // 42 is not a valid index and would be reported if there were a panel to paint.
    paintIndex(42);
    world.runFrames(3);
    EXPECT_TRUE(world.log().lines().empty());
}

// Plate and sticker texts as the player might type them, and what the car shows.
struct TextCase {
    // The text as stored under the key, in UTF-8.
    std::string key;
    // The text the mesh must hold afterwards.
    std::string shown;
};
// Bytes above 0x7F must survive as parts of whole characters, so the filter cannot work byte by
// byte, and 500 characters must pass uncut. The literals with a broken byte are split in two
// because B is a hex digit and would otherwise be read as part of the escape.
const TextCase kTexts[] = {
    {"RG 2024", "RG 2024"},
    {"Ä-ÖÜ 12", "Ä-ÖÜ 12"},
    {"Москва 77", "Москва 77"},
    {"東京 品川 300", "東京 品川 300"},
    {"🚗💨", "🚗💨"},
    {std::string(500, 'W'), std::string(500, 'W')},
    {"AB\n12\t", "AB12"},  // control characters do not reach the plate
    {"A\xff"
     "B",
     "A\xEF\xBF\xBD"
     "B"},  // a broken byte shows as the replacement mark
};

TEST(NumberPlateTest, ShowsThePlayersTextOrPlayer) {
    World world;
    auto& plate = world.scene().createObject("Plate").addComponent<NumberPlate>();
    plate.PlateText = &world.scene().createObject("PlateText").addComponent<TextMesh>();
    world.runFrames(1);
    EXPECT_EQ(plate.PlateText->text, "player") << "no plate chosen yet";
    // One plate goes through the whole table, which works because it picks up a changed key while
    // running.
    for (const TextCase& c : kTexts) {
        world.keys().setString(keys::Plate, c.key);
        world.runFrames(1);
        EXPECT_EQ(plate.PlateText->text, c.shown);
    }
    world.keys().setString(keys::Plate, "");
    world.runFrames(1);
    EXPECT_EQ(plate.PlateText->text, "player");
    // Both characters are filtered out, so the check for an empty text has to come after the
    // filtering.
    world.keys().setString(keys::Plate, "\n\r");
    world.runFrames(1);
    EXPECT_EQ(plate.PlateText->text, "player") << "nothing printable is no plate";
    // This puts a number under the key that held a string, and reading it as text must give the
    // fallback.
    world.keys().setInt(keys::Plate, 42);
    world.runFrames(1);
    EXPECT_EQ(plate.PlateText->text, "player") << "a number is not a plate text";
}

TEST(StickerTest, ShowsTheStickerTextFromTheLevelStart) {
    for (const TextCase& c : kTexts) {
        // The sticker reads its key once, so each text needs a new world.
        World world;
        world.keys().setString(keys::Sticker, c.key);
        auto& sticker = world.scene().createObject("Sticker").addComponent<Sticker>();
        sticker.StickerText = &world.scene().createObject("Text").addComponent<TextMesh>("x");
        world.frame(0.0f);
        EXPECT_EQ(sticker.StickerText->text, c.shown);
        world.keys().setString(keys::Sticker, "changed");
        world.runFrames(2);
        EXPECT_EQ(sticker.StickerText->text, c.shown) << "read once, when the level starts";
    }
    World world;
    auto& sticker = world.scene().createObject("Sticker").addComponent<Sticker>();
    // The text set in the scene must be replaced even when there is no key; unlike the plate, the
    // sticker has no placeholder word.
    sticker.StickerText = &world.scene().createObject("Text").addComponent<TextMesh>("scene");
    world.frame(0.0f);
    EXPECT_EQ(sticker.StickerText->text, "") << "no sticker text: empty";
}

// Offers two lights in opposite states, the first off and the second on, so that flipping each
// light can be told from setting both alike.
class LightKeysTest : public ::testing::Test {
  protected:
    LightKeysTest() : input(Input::install(world)) {
        auto& lamp = world.scene().createObject("TestLamps");
        for (auto*& l : lights) {
            l = &lamp.addComponent<Light>();
            l->setEnabled(false);
        }
        lights[1]->setEnabled(true);
    }
    void down(KeyCode k) {
        // The event is fed before the frame, so the component sees it in that same frame.
        input.feed().keyDown(k);
        world.runFrames(1);
    }
    void up(KeyCode k) {
        input.feed().keyUp(k);
        world.runFrames(1);
    }

    // Must be declared before input, because members are initialised in this order and
    // Input::install needs a finished world.
    World world;
    Input& input;
    std::array<Light*, 2> lights{};
};

// The lights flip on each press and on each release of either key. A light that starts off is
// therefore lit while the key is held, and one that starts on does the reverse.
TEST_F(LightKeysTest, BrakeLightKeysLightWhileEitherIsHeld) {
    auto& aid = world.scene().createObject("BrakeAid").addComponent<brake_light>();
    aid.lights = {lights[0], lights[1]};
    aid.keyboard = KeyCode::B;
    aid.keyboard2 = KeyCode::Space;
    world.runFrames(1);
    down(KeyCode::B);
    EXPECT_TRUE(lights[0]->enabled());
    EXPECT_FALSE(lights[1]->enabled()) << "a light that starts on goes off";
    up(KeyCode::B);
    EXPECT_FALSE(lights[0]->enabled());
    down(KeyCode::Space);
    EXPECT_TRUE(lights[0]->enabled());
    up(KeyCode::Space);
    EXPECT_FALSE(lights[0]->enabled());
    down(KeyCode::A);
    EXPECT_FALSE(lights[0]->enabled()) << "other keys do nothing";

    // Both keys are up at this point and the first light is off, so two flips bring it back to
    // off.
    input.feed().keyDown(KeyCode::B);
    input.feed().keyDown(KeyCode::Space);
    world.runFrames(1);
    EXPECT_FALSE(lights[0]->enabled()) << "two presses in one frame toggle twice";
}

TEST_F(LightKeysTest, OnOffKeyTogglesOnEachPress) {
    auto& aid = world.scene().createObject("LampAid").addComponent<on_off_light>();
    aid.lights = {lights[0], lights[1]};
    aid.keyboard = KeyCode::L;
    world.runFrames(1);
    down(KeyCode::L);
    EXPECT_TRUE(lights[0]->enabled());
    EXPECT_FALSE(lights[1]->enabled());
    up(KeyCode::L);
    EXPECT_TRUE(lights[0]->enabled()) << "releasing does nothing";
    world.runFrames(3);
    EXPECT_TRUE(lights[0]->enabled()) << "holding does nothing";
    // The second press finds the key released, so it counts as a new press and flips the light
    // back.
    down(KeyCode::L);
    EXPECT_FALSE(lights[0]->enabled());
}

}  // namespace
