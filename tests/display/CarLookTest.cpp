// The six cars as a player sees them: from the front and the rear three-quarter, by day and at
// night with their lamps lit, on both presets. Each picture must show a shaded car, not a
// flat cut-out, and at night its lamps must glow. With REDLINE_PICTURES set to a folder, the
// pictures are also written there to be looked at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/core/render/RenderSettings.h"
#include "engine/platform/OgreRenderer.h"
#include "engine/platform/SdlWindow.h"
#include "scenes/prefabs/CarModels.h"
#include "scenes/prefabs/CarShapes.h"
#include "state/Catalogue.h"

using namespace engine;

namespace {

constexpr int kWidth = 800, kHeight = 450;

struct View {
    const char* name;
    Vec3 eye;  // from the car's middle; the camera looks at the car
};
constexpr View kFrontQuarter{"front", {3.0f, 1.3f, 3.9f}};
constexpr View kRearQuarter{"rear", {-2.9f, 1.4f, -4.0f}};

class CarLookTest : public ::testing::TestWithParam<int> {
  protected:
    static void SetUpTestSuite() {
        window = new SdlWindow({"car look", kWidth, kHeight, false, true});
        static Log log;
        renderer = new OgreRenderer(*window, *presetNamed("high"), log);
    }
    static void TearDownTestSuite() {
        delete renderer;
        delete window;
    }
    void SetUp() override {
        world.log().setEcho(false);
        world.addSystem(*renderer);
    }

    // The car on an open lot under a sun, or at night with its lamps lit.
    CarModel build(bool night) {
        car = &world.scene().createObject("Car");
        Scene& scene = world.scene();
        auto& ground = scene.createObject("Ground").addComponent<MeshRenderer>(
            makeMesh(shapes::plane(200, 200)), makeMaterial("ground", {0.42f, 0.43f, 0.41f, 1}));
        ground.castShadows = false;
        auto& sun = scene.createObject("Sun").addComponent<Light>(LightType::Directional);
        sun.transform().setEulerAngles({50, 130, 0});
        sun.color = night ? Color::black() : Color{1.0f, 0.96f, 0.88f, 1};
        sun.castShadows = true;
        RenderSettings& settings = renderSettings(world);
        settings.setSun(&sun);
        settings.ambientColor =
            night ? Color{0.05f, 0.06f, 0.1f, 1} : Color{0.45f, 0.48f, 0.55f, 1};
        camera = &scene.createObject("Camera").addComponent<Camera>();
        camera->backgroundColor =
            night ? Color{0.02f, 0.03f, 0.07f, 1} : Color{0.5f, 0.66f, 0.86f, 1};
        CarModel model = buildCarModel(*car, GetParam());
        for (MeshRenderer* panel : model.paint) panel->setColor({0.75f, 0.08f, 0.06f, 1});
        if (night) lightUp(model.lamps);
        return model;
    }
    static void lightUp(const CarLamps& lamps) {
        for (const auto* group : {&lamps.head, &lamps.tail})
            for (MeshRenderer* lens : *group) lens->sharedMaterial = lamps.lightOn;
        lamps.lowBeam->setActive(true);
        lamps.beam->intensity = lamps.dipped.intensity;
    }

    RgbImage look(const View& view, const char* preset, const char* time) {
        renderer->setPreset(*presetNamed(preset));
        camera->transform().setPosition(view.eye);
        camera->transform().lookAt({0, 0.6f, 0});
        RgbImage image = draw();
        if (const char* folder = std::getenv("REDLINE_PICTURES")) {
            std::string file = std::string(folder) + "/car" + std::to_string(GetParam()) + "-" +
                               view.name + "-" + time + "-" + preset + ".png";
            writePng(file, image);
        }
        return image;
    }

    RgbImage draw() {
        world.runFrames(3);
        return renderer->capture();
    }
    // The same view without the car.
    RgbImage without() {
        car->setActive(false);
        RgbImage image = draw();
        car->setActive(true);
        return image;
    }

    static SdlWindow* window;
    static OgreRenderer* renderer;
    World world;
    Camera* camera = nullptr;
    GameObject* car = nullptr;
};

SdlWindow* CarLookTest::window = nullptr;
OgreRenderer* CarLookTest::renderer = nullptr;

// Calls visit(r, g, b) for each pixel in the middle of the picture, where the car stands.
template <class Visit>
void eachPixelOfTheCar(const RgbImage& image, Visit visit) {
    for (int y = image.height / 4; y < image.height * 3 / 4; ++y)
        for (int x = image.width / 4; x < image.width * 3 / 4; ++x) {
            const auto* p = &image.pixels[(size_t(y) * image.width + x) * 3];
            visit(p[0], p[1], p[2]);
        }
}

// Distinct colours (4 bits a channel) of the pixels the car changes, and how many it changes.
struct CarPixels {
    int count = 0, shades = 0;
};
CarPixels carPixels(const RgbImage& with, const RgbImage& without) {
    std::set<int> seen;
    CarPixels car;
    for (size_t i = 0; i + 2 < with.pixels.size(); i += 3) {
        const auto* p = &with.pixels[i];
        const auto* q = &without.pixels[i];
        if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < 12) continue;
        ++car.count;
        seen.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
    }
    car.shades = int(seen.size());
    return car;
}

// Pixels on the car bright in some channel, in a dark night: white head lamps, red tail lamps.
int glowingPixels(const RgbImage& image) {
    int n = 0;
    eachPixelOfTheCar(image, [&](int r, int g, int b) { n += std::max({r, g, b}) > 200; });
    return n;
}

TEST_P(CarLookTest, ByDayTheCarIsShadedNotAFlatCutOut) {
    build(false);
    for (const char* preset : {"high", "low"})
        for (const View& view : {kFrontQuarter, kRearQuarter}) {
            RgbImage with = look(view, preset, "day");
            CarPixels car = carPixels(with, without());
            EXPECT_GT(car.count, kWidth * kHeight / 20) << preset << " " << view.name;
            // Paint shaded round its curves, glass, tyres, rims, lamps and trim.
            EXPECT_GT(car.shades, 80) << preset << " " << view.name;
        }
}

TEST_P(CarLookTest, AtNightItsLampsGlow) {
    build(true);
    for (const char* preset : {"high", "low"})
        for (const View& view : {kFrontQuarter, kRearQuarter})
            EXPECT_GT(glowingPixels(look(view, preset, "night")), 100)
                << preset << " " << view.name;
}

// Every part with a far model switches at this distance.
void switchAt(GameObject& object, float distance) {
    if (auto* r = object.getComponent<MeshRenderer>(); r && r->hasFarModel()) r->farFrom = distance;
    for (GameObject* child : object.children()) switchAt(*child, distance);
}

// Pixels on the car in one picture and not in the other, or the other way round.
int outlineChange(const RgbImage& a, const RgbImage& b, const RgbImage& without) {
    auto onCar = [&](const RgbImage& with, size_t i) {
        const auto* p = &with.pixels[i];
        const auto* q = &without.pixels[i];
        return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) >= 12;
    };
    int n = 0;
    for (size_t i = 0; i + 2 < a.pixels.size(); i += 3) n += onCar(a, i) != onCar(b, i);
    return n;
}

// Seen from where it switches, zoomed in so that a few centimetres show as pixels, the far model
// covers the near model's outline and shades it alike: the switch does not pop.
TEST_P(CarLookTest, ItsFarModelKeepsTheOutlineAtTheSwitch) {
    build(false);
    renderer->setPreset(*presetNamed("high"));
    camera->fieldOfView = 10.0f;
    const Vec3 eye = kFrontQuarter.eye.normalized() * kCarFarModelFrom;
    camera->transform().setPosition(eye);
    camera->transform().lookAt({0, 0.6f, 0});
    RgbImage empty = without();
    switchAt(*car, 2.0f * kCarFarModelFrom);
    RgbImage nearModel = draw();
    switchAt(*car, 0.5f * kCarFarModelFrom);
    RgbImage farModel = draw();
    CarPixels car = carPixels(nearModel, empty);
    ASSERT_GT(car.count, kWidth * kHeight / 20);
    EXPECT_LT(outlineChange(nearModel, farModel, empty), car.count / 20);
    EXPECT_GT(carPixels(farModel, empty).shades, car.shades / 2) << "shaded, not flat";
    if (const char* folder = std::getenv("REDLINE_PICTURES")) {
        std::string file = std::string(folder) + "/car" + std::to_string(GetParam());
        writePng(file + "-switch-near.png", nearModel);
        writePng(file + "-switch-far.png", farModel);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCar, CarLookTest, ::testing::Range(0, kCarCount));

}  // namespace
