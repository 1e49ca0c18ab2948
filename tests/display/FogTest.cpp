// Distance fog on batched scenery: near ground keeps its own colour, far ground takes the
// fog's, wherever in the world the scenery lies.

#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/RenderSettings.h"

using namespace engine;

namespace {

using FogTest = RenderFixture;

TEST_F(FogTest, FarFromTheOriginBatchedGroundTakesTheFogOnlyInTheDistance) {
    for (Vec3 at : {Vec3{0, 0, 0}, Vec3{900, 0, 700}, Vec3{-2500, 0, 1800}}) {
        world = std::make_unique<World>();
        world->log().setEcho(false);
        world->addSystem(*renderer);
        Fog& fog = renderSettings(*world).fog;
        fog.enabled = true;
        fog.color = Color::blue();
        fog.start = 40.0f;
        fog.end = 120.0f;
        renderSettings(*world).ambientColor = {0.6f, 0.6f, 0.6f, 1};
        Camera& camera = addCamera();
        camera.farClip = 1000.0f;
        camera.transform().setPosition(at + Vec3{0, 2, 0});
        // looking level: the bottom row sees the ground 3.5 m away, the rows under the middle 200 m
        auto& ground = world->scene().createObject("Ground").addComponent<MeshRenderer>(
            makeMesh(shapes::plane(1000, 1000, 8, 8)), makeMaterial("ground", Color::red()));
        ground.isStatic = true;
        ground.castShadows = false;
        ground.transform().setPosition(at);
        auto& sun = world->scene().createObject("Sun").addComponent<Light>(LightType::Directional);
        sun.castShadows = true;
        sun.transform().setEulerAngles({50, 30, 0});
        renderSettings(*world).setSun(&sun);
        addBox("caster", at + Vec3{3, 1, 12}, Color::green(), true);
        const RgbImage image = draw();
        const auto* nearby = &image.pixels[(size_t(kHeight - 4) * kWidth + kWidth / 2) * 3];
        EXPECT_GT(nearby[0], 150) << "near ground is red at " << at.x;
        EXPECT_LT(nearby[2], 60) << at.x;
        const auto* far = &image.pixels[(size_t(kHeight / 2 + 3) * kWidth + kWidth / 2) * 3];
        EXPECT_GT(far[2], 100) << "far ground melts into the blue fog at " << at.x;
        EXPECT_LT(far[1], 60) << "not white, at " << at.x;
    }
}

}  // namespace
