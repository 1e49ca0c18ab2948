/*
 * Opens one window and one OGRE renderer per suite and gives each test a new world that draws
 * through them. A test fills the world using the box and camera helpers, calls draw(), then
 * measures the captured RGB picture by searching it for pixels of a colour.
 */
#include "RenderFixture.h"

#include <set>

using namespace engine;

engine::SdlWindow* RenderFixture::window = nullptr;
engine::OgreRenderer* RenderFixture::renderer = nullptr;

void RenderFixture::SetUpTestSuite() {
    window = new engine::SdlWindow({"render test", kWidth, kHeight, false, true});
    // Static, so it is still alive when TearDownTestSuite() deletes the renderer that was given
    // it.
    static engine::Log log;
    renderer = new engine::OgreRenderer(*window, *engine::presetNamed("high"), log);
}

void RenderFixture::TearDownTestSuite() {
    // The renderer was built on the window, so it goes first.
    delete renderer;
    delete window;
    renderer = nullptr;
    window = nullptr;
}

void RenderFixture::SetUp() {
    world = std::make_unique<World>();
    world->log().setEcho(false);
    world->addSystem(*renderer);
    // The renderer outlives each test, so a preset or overlay left by the previous one is undone
    // here.
    renderer->setPreset(*engine::presetNamed("high"));
    renderer->setOverlayDrawer(nullptr);
}

void RenderFixture::TearDown() {
    world.reset();
}

engine::RgbImage RenderFixture::draw(int frames) {
    world->runFrames(frames);
    return renderer->capture();
}

Camera& RenderFixture::addCamera() {
    auto& camera = world->scene().createObject("Camera").addComponent<Camera>();
    camera.backgroundColor = Color::black();
    return camera;
}

MeshRenderer& RenderFixture::addBox(const char* name, Vec3 position, Color color, bool lit) {
    static const MeshPtr box = std::make_shared<const Mesh>(shapes::box({1, 1, 1}));
    auto& r = world->scene().createObject(name).addComponent<MeshRenderer>(
        box, makeMaterial(name, color, Color::black(), lit));
    r.transform().setPosition(position);
    return r;
}

ColourSpot find(const engine::RgbImage& image, const PixelTest& test) {
    ColourSpot spot;
    double sx = 0, sy = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Three bytes a pixel, row after row: x = 2, y = 1 in a 320-wide picture starts at
            // byte (320 + 2) * 3 = 966.
            const auto* p = &image.pixels[(size_t(y) * image.width + x) * 3];
            if (!test(p[0], p[1], p[2])) continue;
            ++spot.count;
            sx += x;
            sy += y;
        }
    }
    // Without a match the centre stays at 0, 0, so only count tells a miss.
    if (spot.count) {
        spot.x = float(sx / spot.count);
        spot.y = float(sy / spot.count);
    }
    return spot;
}

bool isRed(int r, int g, int b) {
    return r > 150 && g < 80 && b < 80;
}
bool isGreen(int r, int g, int b) {
    return g > 150 && r < 80 && b < 80;
}
bool isBlue(int r, int g, int b) {
    return b > 150 && r < 80 && g < 80;
}

int distinctColours(const engine::RgbImage& image) {
    std::set<int> seen;
    // Each channel keeps its upper four bits: 200, 100, 50 becomes 12, 6, 3, packed as 0xC63.
    for (size_t i = 0; i + 2 < image.pixels.size(); i += 3)
        seen.insert((image.pixels[i] >> 4) << 8 | (image.pixels[i + 1] >> 4) << 4 |
                    (image.pixels[i + 2] >> 4));
    return int(seen.size());
}
