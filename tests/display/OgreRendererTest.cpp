/*
 * Builds small scenes, renders them with the real renderer and judges the result by where pixels
 * of a given colour lie. Each test fills the fresh world it gets from the fixture, calls draw() to
 * run frames and capture a picture, then asks find() for the number and centre of matching pixels.
 * Boxes are unlit unless a test asks otherwise, so their colours reach the picture without lamps.
 * Picture coordinates start at the top left, so something higher in the world has a smaller y. The
 * renderer outlives the single test, while changes to the world end with it.
 */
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

TEST_F(OgreRendererTest, BoxesAreSolidFromEverySide) {
    // Seen from inside the +X half, only outward faces may show: a box drawn inside out would
    // show its far faces and look the same, so compare with a box in front of a wall.
    addCamera().transform().setPosition({0, 0, -2});
    addBox("front", {0, 0, 4}, Color::red());
    auto& wall = addBox("wall", {0, 0, 5.2f}, Color::green());
    // The scale turns the unit box into a slab 6 wide and 0.2 thick, from z 5.1 to 5.3. It lies
    // wholly behind the red box, whose back face is at 4.5.
    wall.transform().setLocalScale({6, 6, 0.2f});
    auto image = draw();
    ColourSpot red = find(image, isRed);
    ASSERT_GT(red.count, 100) << "the near box hides the wall behind it";
    EXPECT_NEAR(red.x, kWidth / 2.0f, 4.0f);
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
    // The preset stays on the shared renderer after this test; SetUp puts "high" back for the next
    // one.
    renderer->setPreset(*platform::presetNamed("low"));
    addCamera();
    addBox("right", {2, 0, 6}, Color::red());
    auto image = draw();
    EXPECT_EQ(image.width, kWidth);
    EXPECT_EQ(image.height, kHeight);
    EXPECT_GT(find(image, isRed).x, kWidth * 0.6f);
}

TEST_F(OgreRendererTest, HighLightsEveryPixelLowOnlyTheCorners) {
    // A lamp just over the middle of one big quad, out of reach of its corners: lit per pixel
    // it makes a bright pool, lit per corner the quad stays dark.
    auto brightness = [&](const char* preset) {
        // Each call starts with an empty scene, so floors and lamps don't add up between presets.
        // The assignment destroys the old world before the renderer is added to the new one.
        world = std::make_unique<World>();
        world->addSystem(*renderer);
        renderer->setPreset(*platform::presetNamed(preset));
        Camera& camera = addCamera();
        camera.transform().setPosition({0, 6, 0});
        camera.transform().setEulerAngles({90, 0, 0});
        renderSettings(*world).ambientColor = Color::black();
        world->scene().createObject("floor").addComponent<MeshRenderer>(
            makeMesh(shapes::plane(10, 10)), makeMaterial("floor", Color::white()));
        auto& lamp = world->scene().createObject("lamp").addComponent<Light>(LightType::Point);
        lamp.transform().setPosition({0, 0.5f, 0});
        // The corners of the 10 by 10 floor are about 7.1 m from the lamp, far beyond 3, while the
        // middle is only 0.5 m away.
        lamp.range = 3;
        return find(draw(), [](int r, int g, int b) { return r > 100 && g > 100 && b > 100; })
            .count;
    };
    EXPECT_GT(brightness("high"), 200);
    EXPECT_EQ(brightness("low"), 0);
}

TEST_F(OgreRendererTest, WithoutACameraTheScreenIsCleared) {
    addBox("box", {0, 0, 5}, Color::red());
    auto image = draw();
    EXPECT_EQ(find(image, isRed).count, 0);
    // A single colour over the whole picture also rules out remains of an earlier test's picture.
    EXPECT_EQ(distinctColours(image), 1);
}

}  // namespace
