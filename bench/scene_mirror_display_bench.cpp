// A frame of a city-sized scene: 3000 static renderers (buildings on a grid) and 200 moving
// ones (cars circling over them). "mirror" is the renderer's own cost of keeping OGRE's scene
// in line with the engine's, without drawing; "frame" is the whole windowed frame at
// 1280x720 (loop, mirror, drawing). Run it under Xvfb.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/app/LaunchOptions.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/platform/Application.h"
#include "engine/platform/OgreRenderer.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kStaticRows = 60, kStaticColumns = 50;  // 3000 buildings
constexpr int kMovers = 200;
constexpr float kSpacing = 6.0f;
constexpr int kColours = 8;
constexpr int kWarmUpFrames = 30;
constexpr float kTurnPerFrame = 0.01f;  // radians a mover goes round its circle each frame

// The scene, and the moving renderers the benchmark moves each frame.
struct City {
    std::vector<engine::Transform*> movers;
    float turn = 0.0f;

    void build(engine::Scene& scene) {
        std::vector<engine::MaterialPtr> paints;
        for (int i = 0; i < kColours; ++i)
            paints.push_back(
                engine::makeMaterial("paint", {0.3f + 0.08f * i, 0.5f, 0.9f - 0.08f * i, 1.0f}));
        auto building = engine::makeMesh(engine::shapes::box({3, 4, 3}));
        auto car = engine::makeMesh(engine::shapes::box({1.8f, 1.4f, 4.2f}));
        for (int row = 0; row < kStaticRows; ++row) {
            for (int column = 0; column < kStaticColumns; ++column) {
                auto& o = scene.createObject("building");
                o.transform().setPosition({column * kSpacing, 2, row * kSpacing});
                auto& r = o.addComponent<engine::MeshRenderer>(building,
                                                               paints[(row + column) % kColours]);
                r.isStatic = true;
            }
        }
        for (int i = 0; i < kMovers; ++i) {
            auto& o = scene.createObject("car");
            o.addComponent<engine::MeshRenderer>(car, paints[i % kColours]);
            movers.push_back(&o.transform());
        }
        scene.createObject("sun")
            .addComponent<engine::Light>(engine::LightType::Directional)
            .transform()
            .setEulerAngles({50, 30, 0});
        auto& eye = scene.createObject("camera");
        eye.transform().setPosition({kStaticColumns * kSpacing / 2, 60, -40});
        eye.transform().setEulerAngles({35, 0, 0});
        eye.addComponent<engine::Camera>().farClip = 600;
        move();
    }

    // Every mover goes a little further round its own circle over the grid.
    void move() {
        turn += kTurnPerFrame;
        for (size_t i = 0; i < movers.size(); ++i) {
            float a = turn + float(i);
            float cx = float(i % 20) * 15.0f, cz = float(i / 20) * 30.0f;
            movers[i]->setPosition({cx + 5 * std::cos(a), 5.0f, cz + 5 * std::sin(a)});
            movers[i]->setEulerAngles({0, a * 57.3f, 0});
        }
    }
};

struct Setup {
    engine::World world;
    City city;
    std::unique_ptr<engine::Application> app;

    Setup() {
        world.log().setEcho(false);
        world.scenes().registerScene(engine::SceneLoader::kNoIndex, "city",
                                     [this](engine::Scene& s) { city.build(s); });
        world.scenes().load("city");
        engine::LaunchOptions options;
        options.width = kWidth;
        options.height = kHeight;
        app = std::make_unique<engine::Application>(world, options);
        for (int i = 0; i < kWarmUpFrames; ++i) app->step();
    }
};

void mirror(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        setup.city.move();
        setup.app->renderer().syncScene(setup.world);
    }
    state.SetLabel("3000 static, 200 moving");
}

void frame(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        setup.city.move();
        setup.app->step();
    }
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel("3000 static, 200 moving, 1280x720");
}

}  // namespace

BENCHMARK(mirror)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(frame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
