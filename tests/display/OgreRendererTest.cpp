#include <imgui.h>

#include "RenderFixture.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/ParticleEmitter.h"
#include "engine/core/render/RenderSettings.h"
#include "engine/core/render/TextMesh.h"

using namespace engine;

namespace {

using OgreRendererTest = RenderFixture;

// Each box is off centre along one axis only, so the other coordinate must stay near the middle
// (160, 120). That tells a mirrored picture from one with swapped axes.
TEST_F(OgreRendererTest, PlusXIsOnTheRightAndPlusYIsUp) {
    addCamera();
    addBox("right", {2, 0, 6}, Color::red());
    addBox("up", {0, 2, 6}, Color::green());
    auto image = draw();
    ColourSpot red = find(image, isRed), green = find(image, isGreen);
    ASSERT_GT(red.count, 100);
    ASSERT_GT(green.count, 100);
    EXPECT_GT(red.x, kWidth * 0.6f) << "an object at +X must show on the right";
    EXPECT_NEAR(red.y, kHeight / 2.0f, 10.0f);
    EXPECT_LT(green.y, kHeight * 0.4f) << "an object at +Y must show above the centre";
    EXPECT_NEAR(green.x, kWidth / 2.0f, 10.0f);
}

TEST_F(OgreRendererTest, TurningTheCameraRightBringsRightHandObjectsToTheCentre) {
    Camera& camera = addCamera();
    addBox("right", {6, 0, 6}, Color::red());
    // The box at x 6, z 6 lies 45 degrees to the right of the view axis, so this turn brings it
    // exactly to the middle. A yaw of the wrong sign would leave it 90 degrees off.
    camera.transform().setEulerAngles({0, 45, 0});  // a positive yaw turns right
    auto image = draw();
    ColourSpot red = find(image, isRed);
    ASSERT_GT(red.count, 100);
    EXPECT_NEAR(red.x, kWidth / 2.0f, 8.0f);
}

TEST_F(OgreRendererTest, ShapesAreSolidFromEverySide) {
    // Lit from the eye, a closed shape shows the faces turned towards it, bright. Drawn inside
    // out, those faces would be culled and the far faces, turned away from the light, would
    // show dark in the same outline: so each shape is looked at from all six sides.
    struct Case {
        const char* name;
        Mesh mesh;
        Vec3 centre;  // of the shape's bounds
    };
    const Case shapes[] = {
        {"box", shapes::box({1.5f, 1.5f, 1.5f}), {}},
        {"sphere", shapes::sphere(0.9f), {}},
        {"cylinder", shapes::cylinder(0.8f, 1.6f), {}},
        {"wheel", shapes::wheel(0.8f, 1.2f), {}},
        {"cone", shapes::cone(0.9f, 1.6f), {0, 0.8f, 0}},
        {"ramp", shapes::ramp(1.6f, 1.6f, 1.2f), {0, 0.6f, 0}},
        {"body",
         shapes::extrude({{-0.8f, -0.5f}, {0.8f, -0.5f}, {0.6f, 0.5f}, {-0.6f, 0.5f}}, 1.6f),
         {}},
    };
    const Vec3 sides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    renderSettings(*world).ambientColor = Color::black();
    Camera& camera = addCamera();
    auto& sun = world->scene().createObject("sun").addComponent<Light>(LightType::Directional);
    auto& shape = world->scene().createObject("shape").addComponent<MeshRenderer>(
        nullptr, makeMaterial("white", Color::white()));
    auto bright = [](int r, int g, int b) { return r > 100 && g > 100 && b > 100; };
    for (const Case& c : shapes) {
        shape.mesh = makeMesh(c.mesh);
        for (Vec3 side : sides) {
            // Straight up or down, the picture's up is +Z.
            Vec3 up = side.y != 0 ? Vec3{0, 0, 1} : Vec3::up();
            camera.transform().setPosition(c.centre + side * 5.0f);
            camera.transform().lookAt(c.centre, up);
            sun.transform().setRotation(camera.transform().rotation());
            ColourSpot lit = find(draw(), bright);
            EXPECT_GT(lit.count, 500)
                << c.name << " seen from " << side.x << "," << side.y << "," << side.z;
            EXPECT_NEAR(lit.x, kWidth / 2.0f, kWidth / 8.0f) << c.name;
        }
    }
}

TEST_F(OgreRendererTest, ObjectsComeAndGoWithTheirComponents) {
    addCamera();
    MeshRenderer& box = addBox("box", {0, 0, 5}, Color::red());
    EXPECT_GT(find(draw(), isRed).count, 100);
    box.gameObject().setActive(false);
    EXPECT_EQ(find(draw(), isRed).count, 0) << "inactive objects are hidden";
    box.gameObject().setActive(true);
    // The object is active again by now, so only the renderer's own switch can hide the box.
    box.setEnabled(false);
    EXPECT_EQ(find(draw(), isRed).count, 0) << "a disabled renderer draws nothing";
    box.setEnabled(true);
    EXPECT_GT(find(draw(), isRed).count, 100);
    // The count is read after one draw and compared after another, so frames have run since the
    // object was destroyed. The renderer must then have dropped exactly one entry.
    size_t before = renderer->mirroredCount();
    world->scene().destroy(box.gameObject());
    EXPECT_EQ(find(draw(), isRed).count, 0);
    EXPECT_EQ(renderer->mirroredCount(), before - 1);
}

TEST_F(OgreRendererTest, AnotherSceneReplacesWhatIsDrawn) {
    // The builders ignore the scene passed to them and add through world->scene(), so that must
    // already be the scene being loaded when they run.
    world->scenes().registerScene(1, "red", [this](Scene&) {
        addCamera();
        addBox("box", {0, 0, 5}, Color::red());
    });
    world->scenes().registerScene(2, "green", [this](Scene&) {
        addCamera();
        addBox("box", {0, 0, 5}, Color::green());
    });
    world->scenes().load(1);
    auto first = draw();
    world->scenes().load(2);
    auto second = draw();
    EXPECT_GT(find(first, isRed).count, 100);
    EXPECT_EQ(find(second, isRed).count, 0);
    EXPECT_GT(find(second, isGreen).count, 100);
    // The green scene holds one camera and one box. Anything left over from the red scene would
    // push the count above 2.
    EXPECT_EQ(renderer->mirroredCount(), 2u);
}

TEST_F(OgreRendererTest, OwnColourOverridesTheSharedMaterial) {
    addCamera();
    MeshRenderer& left = addBox("left", {-1.5f, 0, 6}, Color::red());
    MeshRenderer& right = addBox("right", {1.5f, 0, 6}, Color::red());
    right.sharedMaterial = left.sharedMaterial;
    // Both boxes now use the same material object, so the blue has to be stored with the renderer.
    // Writing it into the material would turn the left box blue too.
    right.setColor(Color::blue());
    auto image = draw();
    EXPECT_LT(find(image, isRed).x, kWidth / 2.0f);
    EXPECT_GT(find(image, isBlue).x, kWidth / 2.0f);
    // Changing the shared material changes only the renderer without a colour of its own.
    left.sharedMaterial->color = Color::green();
    image = draw();
    EXPECT_LT(find(image, isGreen).x, kWidth / 2.0f);
    EXPECT_GT(find(image, isBlue).x, kWidth / 2.0f);
    // Without a colour of its own the right box falls back to the shared material, which is green
    // by now, so no blue remains.
    right.clearColor();
    EXPECT_EQ(find(draw(), isBlue).count, 0);
}

TEST_F(OgreRendererTest, EmissionLightsASurfaceInTheDark) {
    addCamera();
    renderSettings(*world).ambientColor = Color::black();
    // A lit black surface with no lamp and no ambient light stays black, so red seen later can
    // come only from the emission. The material is changed in place and the next draw must pick
    // that up.
    MeshRenderer& lamp = addBox("lamp", {0, 0, 5}, Color::black(), true);
    EXPECT_EQ(find(draw(), isRed).count, 0);
    lamp.sharedMaterial->emission = Color::red();
    EXPECT_GT(find(draw(), isRed).count, 100);
}

TEST_F(OgreRendererTest, LightsFollowIntensityRangeAndEnabled) {
    addCamera();
    renderSettings(*world).ambientColor = Color::black();
    // The box is white so that it takes on the colour of the lamp: red light leaves its green and
    // blue at zero, which is what isRed needs.
    addBox("lit", {0, 0, 4}, Color::white(), true);
    auto& bulb = world->scene().createObject("bulb").addComponent<Light>(LightType::Point);
    bulb.color = Color::red();
    bulb.transform().setPosition({0, 0, 2.5f});  // 1 m in front of the box
    bulb.range = 10;
    EXPECT_GT(find(draw(), isRed).count, 100);
    bulb.setEnabled(false);
    EXPECT_EQ(find(draw(), isRed).count, 0);
    bulb.setEnabled(true);
    bulb.intensity = 0;
    EXPECT_EQ(find(draw(), isRed).count, 0);
    bulb.intensity = 1;
    // The light now ends at z 3.0, short of the front face at 3.5. Enabled and intensity are back
    // to working values, so the range alone accounts for the darkness.
    bulb.range = 0.5f;  // the box is 1.5 m away
    EXPECT_EQ(find(draw(), isRed).count, 0);
}

TEST_F(OgreRendererTest, ASmallFalloffKeepsALightStrongToItsRange) {
    addCamera();
    renderSettings(*world).ambientColor = Color::black();
    addBox("lit", {0, 0, 9}, Color::white(), true);
    auto& bulb = world->scene().createObject("bulb").addComponent<Light>(LightType::Point);
    bulb.transform().setPosition({0, 0, 0.5f});  // 8 m in front of the box, its range 10 m
    bulb.range = 10;
    auto middle = [&] {
        const RgbImage image = draw();
        return int(image.pixels[(size_t(kHeight / 2) * kWidth + kWidth / 2) * 3]);
    };
    bulb.falloff = 25.0f;
    const int dim = middle();
    bulb.falloff = 1.0f;
    const int strong = middle();
    // At 0.8 of its range: 1 / (1 + 25 * 0.64) of its light, against 1 / (1 + 0.64).
    EXPECT_LT(dim, 40);
    EXPECT_GT(strong, 4 * dim + 60);
}

TEST_F(OgreRendererTest, SpotLightShinesAlongItsForwardAxis) {
    addCamera().transform().setPosition({0, 6, 0});
    world->scene().find("Camera")->transform().setEulerAngles({90, 0, 0});  // looking down
    renderSettings(*world).ambientColor = Color::black();
    auto& floor = world->scene().createObject("floor").addComponent<MeshRenderer>(
        std::make_shared<const Mesh>(shapes::plane(20, 20)), makeMaterial("floor", Color::white()));
    (void)floor;
    auto& spot = world->scene().createObject("spot").addComponent<Light>(LightType::Spot);
    spot.color = Color::green();
    spot.range = 40;
    spot.spotAngle = 30;
    spot.transform().setPosition({0, 2, 0});
    // The axis leans about 56 degrees from straight down (3 across, 2 down). Even with 30 degrees
    // to either side of it, the cone would meet the floor only from about x = 1 onwards, so the
    // pool must lie right of the centre.
    spot.transform().lookAt({3, 0, 0});  // down and to the right (+X)
    auto image = draw();
    ColourSpot pool = find(image, isGreen);
    ASSERT_GT(pool.count, 20);
    EXPECT_GT(pool.x, kWidth / 2.0f);
}

TEST_F(OgreRendererTest, CamerasDrawInOrderOfDepthIntoTheirViewports) {
    Camera& main = addCamera();
    main.backgroundColor = Color::red();
    Camera& inset = world->scene().createObject("Inset").addComponent<Camera>();
    inset.backgroundColor = Color::blue();
    inset.depth = 1;
    inset.rect = {0.5f, 0.0f, 0.5f, 0.5f};  // top-right quarter
    auto image = draw();
    ColourSpot blue = find(image, isBlue), red = find(image, isRed);
    // Only the backgrounds are counted, as the scene has no objects. Of 320 x 240 = 76800 pixels
    // the inset owns 19200 and the main camera keeps 57600; the tolerance of 320 allows for one
    // row at the border.
    EXPECT_NEAR(blue.count, kWidth * kHeight / 4, kWidth);
    EXPECT_GT(blue.x, kWidth / 2.0f);
    EXPECT_LT(blue.y, kHeight / 2.0f);
    EXPECT_NEAR(red.count, kWidth * kHeight * 3 / 4, kWidth);
    // The main camera keeps its default depth, which has to lie between -1 and 1 for both halves
    // of this test. It clears the whole window, so an inset drawn before it disappears.
    inset.depth = -1;  // now drawn first, and painted over
    EXPECT_EQ(find(draw(), isBlue).count, 0);
}

TEST_F(OgreRendererTest, ARenderTextureShowsInTheInterface) {
    addCamera();  // the screen stays black
    auto texture = makeRenderTexture("mirror", 64, 64);
    auto& mirrorCamera = world->scene().createObject("MirrorCam").addComponent<Camera>();
    mirrorCamera.targetTexture = texture;
    mirrorCamera.backgroundColor = Color::green();
    addBox("box", {0, 0, -5}, Color::red());  // behind the main camera, seen by the mirror
    mirrorCamera.transform().setEulerAngles({0, 180, 0});
    EXPECT_EQ(renderer->imguiTexture(*texture), nullptr) << "not drawn yet";
    // The drawer refers to a local of this test and is kept by the shared renderer. SetUp removes
    // it before the next test draws.
    renderer->setOverlayDrawer([&](int w, int h) {
        ImGui::GetBackgroundDrawList()->AddImage(renderer->imguiTexture(*texture), {0, 0},
                                                 {float(w), float(h)});
    });
    // One frame is enough for the texture to exist. The picture is judged from the next draw, when
    // the overlay has something to show.
    draw(1);
    ASSERT_NE(renderer->imguiTexture(*texture), nullptr);
    auto image = draw();
    EXPECT_GT(find(image, isGreen).count, kWidth * kHeight / 4) << "the texture's background";
    EXPECT_GT(find(image, isRed).count, 100) << "what the mirror camera sees";
}

TEST_F(OgreRendererTest, ARenderTextureCameraMayDrawEveryNthFrame) {
    addCamera();
    auto texture = makeRenderTexture("map", 64, 64);
    auto& map = world->scene().createObject("MapCam").addComponent<Camera>();
    map.targetTexture = texture;
    map.backgroundColor = Color::green();
    map.framesPerPicture = 3;
    renderer->setOverlayDrawer([&](int w, int h) {
        ImGui::GetBackgroundDrawList()->AddImage(renderer->imguiTexture(*texture), {0, 0},
                                                 {float(w), float(h)});
    });
    draw(1);  // its first picture
    map.backgroundColor = Color::blue();
    std::vector<int> blue;
    for (int frame = 0; frame < 6; ++frame) blue.push_back(find(draw(1), isBlue).count > 0);
    EXPECT_EQ(blue, (std::vector<int>{0, 0, 1, 1, 1, 1})) << "redrawn on the third frame";
}

TEST_F(OgreRendererTest, StaticSceneryIsBatchedAndRebuiltWhenItChanges) {
    addCamera();
    MeshRenderer& a = addBox("a", {-1.5f, 0, 6}, Color::red());
    MeshRenderer& b = addBox("b", {1.5f, 0, 6}, Color::red());
    a.isStatic = b.isStatic = true;
    ColourSpot both = find(draw(), isRed);
    ASSERT_GT(both.count, 200);
    // The boxes mirror each other about the centre, so a mean near x 160 shows that both were
    // drawn. One alone would pull it to its own side.
    EXPECT_NEAR(both.x, kWidth / 2.0f, 4.0f);
    world->scene().destroy(b.gameObject());
    ColourSpot one = find(draw(), isRed);
    EXPECT_LT(one.x, kWidth / 2.0f);
    // Recolouring a static box must reach the batch as well: the old red has to vanish, not just
    // gain a green copy.
    a.setColor(Color::green());
    EXPECT_GT(find(draw(), isGreen).count, 100);
    EXPECT_EQ(find(draw(), isRed).count, 0);
}

// The shaders take no room for a kind of light with none lit, so switching the first lamp of a
// kind on or the last one off changes them under scenery already batched.
TEST_F(OgreRendererTest, LampsSwitchedOnAndOffLightBatchedSceneryOnBothPresets) {
    for (const char* preset : {"low", "high"}) {
        SCOPED_TRACE(preset);
        world = std::make_unique<World>();
        world->addSystem(*renderer);
        renderer->setPreset(*engine::presetNamed(preset));
        addCamera();
        renderSettings(*world).ambientColor = Color::black();
        MeshRenderer& left = addBox("left", {-1.5f, 0, 6}, Color::white(), true);
        MeshRenderer& right = addBox("right", {1.5f, 0, 6}, Color::white(), true);
        left.isStatic = right.isStatic = true;
        auto& bulb = world->scene().createObject("bulb").addComponent<Light>(LightType::Point);
        bulb.color = Color::red();
        bulb.range = 2.5f;  // reaches the left box only
        bulb.falloff = 1.0f;
        bulb.transform().setPosition({-1.5f, 0, 4.5f});
        auto& spot = world->scene().createObject("spot").addComponent<Light>(LightType::Spot);
        spot.color = Color::green();
        spot.range = 5;
        spot.falloff = 1.0f;
        spot.spotAngle = 80;  // wide enough for the right box's corners, lit per vertex on "low"
        spot.transform().setPosition({1.5f, 0, 4});
        spot.transform().lookAt({1.5f, 0, 6});
        auto lit = [&](bool red, bool green) {
            bulb.setEnabled(red);
            spot.setEnabled(green);
            const RgbImage image = draw();
            return std::pair{find(image, isRed).count > 100, find(image, isGreen).count > 100};
        };
        EXPECT_EQ(lit(false, false), std::pair(false, false));
        EXPECT_EQ(lit(true, false), std::pair(true, false));
        EXPECT_EQ(lit(true, true), std::pair(true, true));
        EXPECT_EQ(lit(false, true), std::pair(false, true));
        EXPECT_EQ(lit(false, false), std::pair(false, false));
    }
}

TEST_F(OgreRendererTest, WhatIsSetUpAfterItIsAddedToARunningSceneIsWhatIsDrawn) {
    addCamera();
    draw();  // the scene has started: new components are enabled as they are added
    MeshRenderer& wall = addBox("wall", {0, 0, 6}, Color::red());
    wall.isStatic = true;
    wall.transform().setPosition({-1.5f, 0, 6});
    MeshRenderer& car = addBox("car", {1.5f, 0, 6}, Color::green());
    EXPECT_LT(find(draw(), isRed).x, kWidth / 2.0f);
    // Moved while hidden, a renderer shows up where it is now.
    car.gameObject().setActive(false);
    EXPECT_EQ(find(draw(), isGreen).count, 0);
    car.transform().setPosition({-1.5f, 1.5f, 6});
    car.gameObject().setActive(true);
    EXPECT_LT(find(draw(), isGreen).x, kWidth / 2.0f);
    // Scenery taken out of the batch and put back.
    wall.setEnabled(false);
    EXPECT_EQ(find(draw(), isRed).count, 0);
    wall.setEnabled(true);
    EXPECT_GT(find(draw(), isRed).count, 100);
}

TEST_F(OgreRendererTest, TextLabelsAndParticlesDraw) {
    addCamera();
    auto& label = world->scene().createObject("plate").addComponent<TextMesh>("RG 42");
    label.color = Color::green();
    label.characterSize = 0.8f;
    label.transform().setPosition({-1.5f, 0, 5});
    auto& flame = world->scene().createObject("flame").addComponent<ParticleEmitter>();
    flame.transform().setPosition({1.5f, 0, 5});
    flame.startColor = flame.endColor = Color::red();
    // The puffs lie on top of each other over black. Adding them can only raise red, while green
    // and blue stay at zero, so the overlap still passes isRed.
    flame.blend = ParticleEmitter::Blend::Additive;
    // With no speed the puffs stay at the emitter, and the long lifetime below keeps them alive
    // through the frames that draw() runs.
    flame.speed = 0;
    flame.startSize = flame.endSize = 1;
    flame.lifetime = 10;
    world->runFrames(1);
    flame.emit(3);
    auto image = draw();
    ColourSpot text = find(image, isGreen), puff = find(image, isRed);
    EXPECT_GT(text.count, 50);
    EXPECT_LT(text.x, kWidth / 2.0f);
    EXPECT_GT(puff.count, 50);
    EXPECT_GT(puff.x, kWidth / 2.0f);
    label.text.clear();
    flame.clear();
    image = draw();
    EXPECT_EQ(find(image, isGreen).count, 0);
    EXPECT_EQ(find(image, isRed).count, 0);
}

TEST_F(OgreRendererTest, LowPresetDrawsTheSameSceneAtFullWindowSize) {
    renderer->setPreset(*engine::presetNamed("low"));
    addCamera();
    addBox("right", {2, 0, 6}, Color::red());
    auto image = draw();
    EXPECT_EQ(image.width, kWidth);
    EXPECT_EQ(image.height, kHeight);
    EXPECT_GT(find(image, isRed).x, kWidth * 0.6f);
}

// Pixels part way between a white shape and the black behind it: an edge drawn with one
// sample a pixel, or doubled from a smaller picture, has none, only stairs.
int edgePixels(const RgbImage& image) {
    int n = 0;
    for (size_t i = 0; i < image.pixels.size(); i += 3)
        n += image.pixels[i] > 40 && image.pixels[i] < 215;
    return n;
}

TEST_F(OgreRendererTest, EdgesAreSmoothOnBothPresets) {
    for (const char* preset : {"high", "low"}) {
        world = std::make_unique<World>();
        world->log().setEcho(false);
        world->addSystem(*renderer);
        renderer->setPreset(*engine::presetNamed(preset));
        addCamera();
        MeshRenderer& box = addBox("box", {0, 0, 3}, Color::white());
        box.transform().setEulerAngles({0, 0, 20});  // its edges cross the pixel rows
        const RgbImage image = draw();
        // The square is about 70 pixels a side: most of its outline shows a soft step.
        EXPECT_GT(edgePixels(image), 150) << preset;
    }
}

TEST_F(OgreRendererTest, HighLightsEveryPixelLowOnlyTheCorners) {
    // A lamp just over the middle of one big quad, out of reach of its corners: lit per pixel
    // it makes a bright pool, lit per corner the quad stays dark.
    auto brightness = [&](const char* preset) {
        world = std::make_unique<World>();
        world->addSystem(*renderer);
        renderer->setPreset(*engine::presetNamed(preset));
        Camera& camera = addCamera();
        camera.transform().setPosition({0, 6, 0});
        camera.transform().setEulerAngles({90, 0, 0});
        renderSettings(*world).ambientColor = Color::black();
        world->scene().createObject("floor").addComponent<MeshRenderer>(
            makeMesh(shapes::plane(10, 10)), makeMaterial("floor", Color::white()));
        auto& lamp = world->scene().createObject("lamp").addComponent<Light>(LightType::Point);
        lamp.transform().setPosition({0, 0.5f, 0});
        lamp.range = 3;
        return find(draw(), [](int r, int g, int b) { return r > 100 && g > 100 && b > 100; })
            .count;
    };
    EXPECT_GT(brightness("high"), 200);
    EXPECT_EQ(brightness("low"), 0);
}

// A camera 6 m over the origin looking straight down, +X to the right of the picture.
Camera& addCameraLookingDown(World& world) {
    auto& camera = world.scene().createObject("Camera").addComponent<Camera>();
    camera.backgroundColor = Color::black();
    camera.transform().setPosition({0, 6, 0});
    camera.transform().setEulerAngles({90, 0, 0});
    return camera;
}

// Red on its left half, green on its right.
TexturePtr halfRedHalfGreen() {
    return paintTexture("halves", 2, 1,
                        [](float u, float) { return u < 0.5f ? Color::red() : Color::green(); });
}

// Runs of like pixels along the middle row, as red and green bands across the picture.
int bandsAcross(const RgbImage& image) {
    int bands = 0, last = 0;
    const int y = image.height / 2;
    for (int x = 0; x < image.width; ++x) {
        const auto* p = &image.pixels[(size_t(y) * image.width + x) * 3];
        int kind = isRed(p[0], p[1], p[2]) ? 1 : isGreen(p[0], p[1], p[2]) ? 2 : 0;
        if (kind != 0 && kind != last) ++bands;
        if (kind != 0) last = kind;
    }
    return bands;
}

TEST_F(OgreRendererTest, TexturesLieOnTheSurfaceInMetresAndRepeatByTheirTiling) {
    addCameraLookingDown(*world);
    auto material = makeMaterial("floor", Color::white(), Color::black(), false);
    material->texture = halfRedHalfGreen();
    // Texture coordinates in metres: the plane runs from x = -10 to 10 under the camera, which
    // sees about 7 m across; one repeat every 8 m puts one edge of the halves in the middle.
    world->scene().createObject("floor").addComponent<MeshRenderer>(makeMesh(shapes::plane(20, 20)),
                                                                    material);
    material->tiling = {1.0f / 8.0f, 1.0f / 8.0f};
    auto wide = draw();
    EXPECT_GT(find(wide, isRed).x, kWidth / 2.0f) << "u from 0 to 0.5 lies right of x = 0";
    EXPECT_LT(find(wide, isGreen).x, kWidth / 2.0f);
    EXPECT_EQ(bandsAcross(wide), 2);
    material->tiling = {1.0f, 1.0f};  // a repeat every metre
    EXPECT_GE(bandsAcross(draw()), 10);
}

TEST_F(OgreRendererTest, ADepthBiasedSurfaceWinsOverTheOneItLiesOn) {
    Camera& camera = addCamera();
    camera.transform().setPosition({0, 1.5f, 0});
    camera.transform().setEulerAngles({8, 0, 0});  // grazing, down a long road
    MeshPtr road = makeMesh(shapes::plane(8, 2000));
    world->scene().createObject("road").addComponent<MeshRenderer>(
        road, makeMaterial("road", Color::red(), Color::black(), false));
    auto paint = makeMaterial("paint", Color::green(), Color::black(), false);
    paint->depthBias = 1.0f;
    world->scene().createObject("paint").addComponent<MeshRenderer>(
        makeMesh(shapes::plane(8, 2000)), paint);
    auto image = draw();
    EXPECT_GT(find(image, isGreen).count, kWidth * kHeight / 4);
    EXPECT_EQ(find(image, isRed).count, 0) << "the paint shows everywhere, near and far";
}

TEST_F(OgreRendererTest, ASpecularSurfaceShowsTheLightsHighlight) {
    addCamera();
    renderSettings(*world).ambientColor = Color::black();
    auto& sun = world->scene().createObject("sun").addComponent<Light>(LightType::Directional);
    sun.transform().setEulerAngles({20, 10, 0});  // from behind the camera, a little above
    auto paint = makeMaterial("paint", {0.0f, 0.0f, 0.5f, 1.0f});
    auto& ball = world->scene().createObject("ball").addComponent<MeshRenderer>(
        makeMesh(shapes::sphere(1.0f, 32, 16)), paint);
    ball.transform().setPosition({0, 0, 4});
    auto white = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
    EXPECT_EQ(find(draw(), white).count, 0) << "plain dark blue paint";
    paint->specular = 1.0f;
    paint->shininess = 40.0f;
    EXPECT_GT(find(draw(), white).count, 5) << "a white highlight on the lacquer";
}

TEST_F(OgreRendererTest, WithoutACameraTheScreenIsCleared) {
    addBox("box", {0, 0, 5}, Color::red());
    auto image = draw();
    EXPECT_EQ(find(image, isRed).count, 0);
    // A single colour over the whole picture also rules out remains of an earlier test's picture.
    EXPECT_EQ(distinctColours(image), 1);
}

}  // namespace
