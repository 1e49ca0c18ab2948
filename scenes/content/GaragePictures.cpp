/*
 * Paints the garage symbols from simple shapes and registers each painter under the name widgets
 * ask for. Every painter takes a frame from the picture and gives positions as offsets from the
 * centre, with y growing downwards. Fills and erasures apply in order, so a hole must be cut after
 * the shape it pierces.
 */
#include "scenes/content/GaragePictures.h"

#include <cmath>

#include "engine/core/ui/PictureLibrary.h"
#include "engine/core/ui/PicturePainter.h"
#include "scenes/content/MenuPictures.h"
#include "scenes/content/PictureFrame.h"

namespace {

using namespace engine;
using namespace engine::shape;
using Paint = PicturePainter;

constexpr Color kWhite = Color::white();

using pictures::Frame;
using pictures::frameOf;

// With direction 1 the tip lies at x -0.16 and points left; -1 mirrors the x values and points it
// right.
void arrow(Paint& p, float direction) {
    Frame f = frameOf(p);
    float d = direction;
    p.fill(polyline({f(0.1f * d, -0.3f), f(-0.16f * d, 0.0f), f(0.1f * d, 0.3f)}, f(0.08f)),
           kWhite);
}

// A spray can with its mist.
void spray(Paint& p) {
    Frame f = frameOf(p);
    p.fill(roundedBox(f(-0.08f, 0.12f), {f(0.16f), f(0.28f)}, f(0.05f)), kWhite);
    p.fill(roundedBox(f(-0.08f, -0.22f), {f(0.07f), f(0.05f)}, f(0.02f)), kWhite);
    for (int i = 0; i < 3; ++i)
        p.fill(circle(f(0.2f + 0.08f * i, -0.3f + 0.06f * (i % 2)), f(0.04f)), kWhite);
}

// An engine block with its cylinder heads.
void engineBlock(Paint& p) {
    Frame f = frameOf(p);
    p.fill(roundedBox(f(0, 0.08f), {f(0.3f), f(0.2f)}, f(0.04f)), kWhite);
    // The heads reach down to -0.2 + 0.08 = -0.12, exactly the top edge of the block.
    for (int i = 0; i < 3; ++i)
        p.fill(roundedBox(f(-0.18f + 0.18f * i, -0.2f), {f(0.06f), f(0.08f)}, f(0.02f)), kWhite);
    p.fill(segment(f(-0.42f, 0.02f), f(-0.3f, 0.02f), f(0.04f)), kWhite);
    p.fill(segment(f(0.3f, 0.14f), f(0.42f, 0.14f), f(0.04f)), kWhite);
    p.erase(circle(f(0, 0.08f), f(0.08f)));
}

// A speedometer with its needle near the top of the scale.
void gauge(Paint& p) {
    Frame f = frameOf(p);
    Shape dial = outline(circle(f(0, 0.06f), f(0.34f)), f(0.05f));
    // The half plane covers the side its normal points to, so the ring loses all below 0.2 and
    // stays open at the foot.
    p.fill(subtract(dial, halfPlane(f(0, 0.2f), {0, 1})), kWhite);
    // As y grows downwards, a negative angle points up: -36 degrees puts the tip at about (0.23,
    // -0.10).
    float a = -kPi * 0.2f;
    p.fill(segment(f(0, 0.06f), f(0.28f * std::cos(a), 0.06f + 0.28f * std::sin(a)), f(0.04f)),
           kWhite);
    p.fill(circle(f(0, 0.06f), f(0.07f)), kWhite);
}

// A fuel pump with its hose and nozzle.
void pump(Paint& p) {
    Frame f = frameOf(p);
    p.fill(roundedBox(f(-0.1f, 0.04f), {f(0.2f), f(0.34f)}, f(0.05f)), kWhite);
    p.erase(roundedBox(f(-0.1f, -0.14f), {f(0.12f), f(0.08f)}, f(0.02f)));
    p.fill(polyline({f(0.1f, -0.12f), f(0.3f, -0.04f), f(0.3f, 0.24f)}, f(0.04f)), kWhite);
}

// An eye: the car shown off.
void eye(Paint& p) {
    Frame f = frameOf(p);
    // Two circles of radius 0.5, centred 0.3 above and below the middle, overlap in a lens 0.8
    // wide and 0.4 high.
    Shape lid = intersect(circle(f(0, 0.3f), f(0.5f)), circle(f(0, -0.3f), f(0.5f)));
    p.fill(lid, kWhite);
    p.erase(circle(f(0, 0), f(0.16f)));
    p.fill(circle(f(0, 0), f(0.09f)), kWhite);
}

}  // namespace

void addGaragePictures(PictureLibrary& library) {
    const Vec2 size = menupictures::kIcon;
    library.add("IconArrowLeft", size, [](Paint& p) { arrow(p, 1.0f); });
    library.add("IconArrowRight", size, [](Paint& p) { arrow(p, -1.0f); });
    library.add("IconSpray", size, spray);
    library.add("IconEngine", size, engineBlock);
    library.add("IconGauge", size, gauge);
    library.add("IconPump", size, pump);
    library.add("IconEye", size, eye);
}
