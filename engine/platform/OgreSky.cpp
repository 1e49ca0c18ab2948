/*
 * Paints the sky's colours on the CPU into a small texture and shows it on the inside of a dome
 * that follows whichever camera is about to draw. update takes the sky and the sun and repaints
 * only when they differ enough from the last painting. The scene manager then calls
 * preFindVisibleObjects for each view, which shows or hides the one shared dome and moves it to
 * that camera. paint and buildDome use the same mapping of azimuth and elevation, so each texel
 * appears in the direction it was painted for.
 */
#include "engine/platform/OgreSky.h"

#include <OgreCamera.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/OgreConvert.h"

namespace engine {

namespace {
// The texture wraps once round the horizon and spans from just below it to the zenith.
constexpr int kTextureWidth = 256, kTextureHeight = 64;
constexpr float kLowestElevation = -8.0f;  // degrees: the dome's lower rim hides under the ground
constexpr float kTopElevation = 90.0f;
constexpr int kDomeSegments = 32, kDomeRings = 12;
// Changes smaller than these would not show in an 8-bit picture, or barely.
constexpr float kColourStep = 1.5f / 255.0f;
constexpr float kSunStepCosine = 0.99998f;  // about 0.36 degrees
// The dome sits halfway to the camera's far clip, well inside what it draws.
constexpr float kDomeShareOfFar = 0.5f;
constexpr float kFarWhenInfinite = 1000.0f;

// v runs downward from the zenith: 0 gives 90 degrees, 0.5 gives 41 and 1 gives -8.
float elevationOfRow(float v) {
    return kTopElevation - v * (kTopElevation - kLowestElevation);
}

// The engine's direction at azimuth a (radians from +Z toward +X) and elevation e (degrees).
engine::Vec3 directionAt(float azimuth, float elevationDegrees) {
    // Azimuth 0 at elevation 0 gives +Z. At 90 degrees the azimuth no longer matters, so the
    // dome's top ring shrinks to a point.
    const float e = elevationDegrees * kDegToRad;
    return {std::cos(e) * std::sin(azimuth), std::sin(e), std::cos(e) * std::cos(azimuth)};
}

// A channel that differs by 1/255 still counts as the same; one that differs by 2/255 does not.
bool near(Color a, Color b) {
    return std::abs(a.r - b.r) < kColourStep && std::abs(a.g - b.g) < kColourStep &&
           std::abs(a.b - b.b) < kColourStep;
}

std::uint8_t toByte(float v) {
    // Clamping comes first so that colours brighter than 1 stay at 255 instead of wrapping round;
    // 0.5 becomes 127.5 and rounds to 128.
    return std::uint8_t(std::lround(clamp01(v) * 255.0f));
}
}  // namespace

OgreSky::OgreSky(Ogre::SceneManager& scene)
    : scene_(scene), pixels_(size_t(kTextureWidth) * kTextureHeight * 4) {
    texture_ = Ogre::TextureManager::getSingleton().createManual(
        "sky/picture", Ogre::RGN_INTERNAL, Ogre::TEX_TYPE_2D, kTextureWidth, kTextureHeight, 0,
        Ogre::PF_BYTE_RGBA, Ogre::TU_DYNAMIC_WRITE_ONLY);
    material_ = Ogre::MaterialManager::getSingleton().create("sky/dome", Ogre::RGN_INTERNAL);
    material_->setReceiveShadows(false);
    Ogre::Pass* pass = material_->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    // Without depth test or writes the dome neither hides anything nor is hidden by its distance;
    // what is drawn after it simply covers it.
    pass->setDepthCheckEnabled(false);
    pass->setDepthWriteEnabled(false);
    // The camera is inside the dome, so the quads must show whichever way they wind.
    pass->setCullingMode(Ogre::CULL_NONE);
    // The true overrides the scene's fog with none, which would otherwise tint the dome by its
    // distance.
    pass->setFog(true, Ogre::FOG_NONE);
    auto* unit = pass->createTextureUnitState();
    unit->setTexture(texture_);
    // Wrapping across lets the filter blend the last column with the first, so no seam shows.
    // Clamping down the picture keeps the zenith from blending with the lower rim.
    unit->setTextureAddressingMode(Ogre::TextureUnitState::TAM_WRAP,
                                   Ogre::TextureUnitState::TAM_CLAMP,
                                   Ogre::TextureUnitState::TAM_CLAMP);
    unit->setTextureFiltering(Ogre::TFO_BILINEAR);
    buildDome();
    // Listening starts last, because the callback uses the dome and its node.
    scene_.addListener(this);
}

OgreSky::~OgreSky() {
    // Listening stops before the dome and node that the callback uses are destroyed.
    scene_.removeListener(this);
    node_->detachAllObjects();
    scene_.destroySceneNode(node_);
    scene_.destroyManualObject(dome_);
    Ogre::MaterialManager::getSingleton().remove(material_);
    Ogre::TextureManager::getSingleton().remove(texture_);
}

void OgreSky::buildDome() {
    dome_ = scene_.createManualObject("sky/dome");
    dome_->begin(material_->getName(), Ogre::RenderOperation::OT_TRIANGLE_LIST, Ogre::RGN_INTERNAL);
    // One column more than segments: the seam's texture coordinate runs from 0 to 1.
    for (int ring = 0; ring <= kDomeRings; ++ring) {
        const float v = float(ring) / kDomeRings;
        for (int s = 0; s <= kDomeSegments; ++s) {
            const float u = float(s) / kDomeSegments;
            dome_->position(toOgre(directionAt(u * 2.0f * kPi, elevationOfRow(v))));
            dome_->textureCoord(u, v);
        }
    }
    const int row = kDomeSegments + 1;
    for (int ring = 0; ring < kDomeRings; ++ring)
        for (int s = 0; s < kDomeSegments; ++s) {
            // Each ring has 33 vertices, so ring 1, segment 2 gives a = 35, b = 36, c = 68 and d =
            // 69. The quad takes them as a, b, d, c to go round its edge rather than across it.
            const Ogre::uint32 a = ring * row + s, b = a + 1, c = a + row, d = c + 1;
            dome_->quad(a, b, d, c);
        }
    dome_->end();
    dome_->setCastShadows(false);
    dome_->setRenderQueueGroup(Ogre::RENDER_QUEUE_SKIES_EARLY);
    // The dome surrounds every camera it is drawn for, so it must not be culled by its bounds.
    dome_->setBoundingBox(Ogre::AxisAlignedBox::BOX_INFINITE);
    dome_->setVisible(false);
    node_ = scene_.getRootSceneNode()->createChildSceneNode();
    node_->attachObject(dome_);
}

bool OgreSky::changedEnough(const engine::Sky& sky, engine::Vec3 towardSun) const {
    // Everything is compared with the last painting, not the last frame, so a slow change adds up
    // until it passes the threshold.
    if (!everPainted_) return true;
    const engine::Sky& p = painted_;
    if (!near(sky.zenith, p.zenith) || !near(sky.horizon, p.horizon) || !near(sky.haze, p.haze) ||
        !near(sky.sun, p.sun))
        return true;
    if (sky.hazeHeight != p.hazeHeight || sky.sunRadius != p.sunRadius || sky.sunGlow != p.sunGlow)
        return true;
    // The dot product is the cosine of the angle the sun has moved only because both directions
    // have unit length.
    return dot(towardSun, paintedSun_) < kSunStepCosine;
}

void OgreSky::update(const engine::Sky& sky, engine::Vec3 towardSun) {
    // This is stored before the early return so that switching the sky off takes effect without a
    // repaint. The last painting is remembered meanwhile, so switching the same sky on again costs
    // nothing.
    enabled_ = sky.enabled;
    if (!sky.enabled || !changedEnough(sky, towardSun)) return;
    painted_ = sky;
    paintedSun_ = towardSun;
    everPainted_ = true;
    paint();
}

void OgreSky::paint() {
    std::uint8_t* p = pixels_.data();
    for (int y = 0; y < kTextureHeight; ++y) {
        // Sampling is at texel centres, half a texel in: row 0 is painted for about 89.2 degrees
        // and row 63 for about -7.2.
        const float elevation = elevationOfRow((y + 0.5f) / kTextureHeight);
        for (int x = 0; x < kTextureWidth; ++x) {
            const float azimuth = (x + 0.5f) / kTextureWidth * 2.0f * kPi;
            const Color c = painted_.colourToward(directionAt(azimuth, elevation), paintedSun_);
            *p++ = toByte(c.r);
            *p++ = toByte(c.g);
            *p++ = toByte(c.b);
            *p++ = 255;
        }
    }
    const Ogre::PixelBox box(kTextureWidth, kTextureHeight, 1, Ogre::PF_BYTE_RGBA, pixels_.data());
    texture_->getBuffer()->blitFromMemory(box);
    ++paints_;
}

void OgreSky::preFindVisibleObjects(Ogre::SceneManager*,
                                    Ogre::SceneManager::IlluminationRenderStage,
                                    Ogre::Viewport* viewport) {
    const Ogre::Camera* camera = viewport ? viewport->getCamera() : nullptr;
    if (!camera) return;
    // A map looking straight down sees no sky, and an orthographic one none at all.
    const bool perspective = camera->getProjectionType() == Ogre::PT_PERSPECTIVE;
    dome_->setVisible(enabled_ && perspective);
    if (!dome_->getVisible()) return;
    // OGRE uses a far distance of 0 for an infinite view. The dome has radius 1, so the scale
    // below is its radius: far 500 gives 250, and an infinite view gives 500.
    const float far =
        camera->getFarClipDistance() > 0 ? camera->getFarClipDistance() : kFarWhenInfinite;
    node_->setPosition(camera->getDerivedPosition());
    node_->setScale(Ogre::Vector3(far * kDomeShareOfFar));
}

}  // namespace engine
