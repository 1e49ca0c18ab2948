/*
 * Paints the menu's plates, symbols and stage pictures from basic shapes and registers each
 * painter with its name and size. Plates and symbols are white or grey, which leaves the colour to
 * the widget's tint, while the stage pictures bring their own colours. Symbols place their shapes
 * through a frame, as offsets from the centre; stage pictures use a Scene, whose positions are
 * fractions of the width and height from the top left. Painting runs back to front in both, so the
 * order of the calls decides what covers what.
 */
#include "scenes/content/MenuPictures.h"

#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ui/PictureLibrary.h"
#include "engine/core/ui/PicturePainter.h"
#include "scenes/content/PictureFrame.h"

namespace {

using namespace engine;
using namespace engine::shape;
using Paint = PicturePainter;
using namespace menupictures;

constexpr Color kWhite = Color::white();

using pictures::Frame;
using pictures::frameOf;

Color grey(float level, float alpha = 1.0f) {
    return {level, level, level, alpha};
}

// Takes 0xRRGGBB and gives an opaque colour: 0xd8241c becomes about (0.85, 0.14, 0.11).
Color rgb(int hex) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f,
            1.0f};
}

// Horizontal bands from `top` at the top of the rectangle to `bottom` at its foot.
void verticalRamp(Paint& p, Vec2 lo, Vec2 hi, Color top, Color bottom, int bands = 24) {
    float step = (hi.y - lo.y) / static_cast<float>(bands);
    for (int i = 0; i < bands; ++i) {
        float y0 = lo.y + step * static_cast<float>(i);
        // The colour is taken at the middle of the band, so with 24 bands the first lies about 2%
        // of the way from top to bottom and the last about 98%; neither end colour is met exactly.
        Color c = lerp(top, bottom, (static_cast<float>(i) + 0.5f) / static_cast<float>(bands));
        Vec2 centre{(lo.x + hi.x) / 2, y0 + step / 2};
        // Each band reaches 0.3 units past its share above and below, so neighbours overlap and no
        // seam shows between them.
        p.fill(roundedBox(centre, {(hi.x - lo.x) / 2, step / 2 + 0.3f}, 0.0f), c);
    }
}

// ---- Plates ----

void roundPlate(Paint& p, float radius) {
    Vec2 c = p.centre();
    // The box takes half sizes, so taking 0.5 off the centre's coordinates leaves half a unit
    // clear on each side of the plate.
    p.fill(roundedBox(c, c - Vec2{0.5f, 0.5f}, radius), kWhite);
}

// A panel of frosted glass: a body a little darker than its rim and a light sheen at the top,
// so a dark tint still shows the rim and the curve.
void panelGlass(Paint& p) {
    Vec2 c = p.centre();
    Shape body = roundedBox(c, c - Vec2{0.5f, 0.5f}, kPlateBorder - 2.0f);
    p.fill(body, grey(0.78f));
    // Covers the part above 0.9 of the half height, which is the top 45% of the plate, and is cut
    // to the body so it keeps within the rounded corners.
    p.fill(intersect(body, halfPlane({0, c.y * 0.9f}, {0, -1})), grey(1.0f, 0.08f));
    // Painted last so that the rim stays full white where the body and the sheen lie under it.
    p.fill(outline(body, 0.9f), grey(1.0f));
}

void shade(Paint& p) {
    // White throughout, with only the opacity rising from top to foot, so a tint sets the colour
    // of the whole fade.
    verticalRamp(p, {0, 0}, p.size(), grey(1.0f, 0.0f), grey(1.0f, 1.0f), 32);
}

// ---- Symbols ----

void coin(Paint& p) {
    Frame f = frameOf(p);
    p.fill(circle(f.c, f(0.46f)), kWhite);
    // The inner ring and the bar are cut out, not painted, so whatever lies behind the coin shows
    // through them.
    p.erase(outline(circle(f.c, f(0.34f)), f(0.03f)));
    p.erase(polygon({f(-0.05f, -0.2f), f(0.05f, -0.2f), f(0.05f, 0.2f), f(-0.05f, 0.2f)}));
}

void music(Paint& p) {
    Frame f = frameOf(p);
    float stem = f(0.045f);
    p.fill(circle(f(-0.2f, 0.25f), f(0.13f)), kWhite);
    p.fill(circle(f(0.25f, 0.17f), f(0.13f)), kWhite);
    // The stems stand at the right edges of the heads and are both 0.55 long; the right head sits
    // 0.08 higher, so the beam has to rise to the right as well.
    p.fill(segment(f(-0.08f, 0.25f), f(-0.08f, -0.3f), stem), kWhite);
    p.fill(segment(f(0.37f, 0.17f), f(0.37f, -0.38f), stem), kWhite);
    p.fill(polygon({f(-0.12f, -0.3f), f(0.41f, -0.42f), f(0.41f, -0.26f), f(-0.12f, -0.14f)}),
           kWhite);
}

void trophy(Paint& p) {
    Frame f = frameOf(p);
    p.fill(polygon({f(-0.26f, -0.38f), f(0.26f, -0.38f), f(0.2f, -0.02f), f(0.06f, 0.1f),
                    f(-0.06f, 0.1f), f(-0.2f, -0.02f)}),
           kWhite);
    // Each handle is a whole ring whose inner part falls on the cup and merges with its white,
    // leaving only the ear outside to be seen.
    p.fill(outline(circle(f(-0.27f, -0.2f), f(0.11f)), f(0.035f)), kWhite);
    p.fill(outline(circle(f(0.27f, -0.2f), f(0.11f)), f(0.035f)), kWhite);
    p.fill(roundedBox(f(0, 0.2f), {f(0.05f), f(0.1f)}, 0), kWhite);
    p.fill(roundedBox(f(0, 0.36f), {f(0.2f), f(0.06f)}, f(0.02f)), kWhite);
}

void gift(Paint& p) {
    Frame f = frameOf(p);
    p.fill(roundedBox(f(0, 0.15f), {f(0.32f), f(0.25f)}, f(0.03f)), kWhite);
    p.fill(roundedBox(f(0, -0.15f), {f(0.38f), f(0.08f)}, f(0.03f)), kWhite);
    // The upright ribbon runs from -0.32 to 0.48, far enough to cut through both lid and box.
    p.erase(roundedBox(f(0, 0.08f), {f(0.05f), f(0.4f)}, 0));
    // Lid and box overlap between -0.1 and -0.07; this cut from -0.075 to -0.025 is what parts
    // them.
    p.erase(roundedBox(f(0, -0.05f), {f(0.5f), f(0.025f)}, 0));
    // The bow comes after the cuts, since the upright one reaches up to -0.32 and would bite into
    // its loops.
    p.fill(outline(circle(f(-0.12f, -0.33f), f(0.1f)), f(0.035f)), kWhite);
    p.fill(outline(circle(f(0.12f, -0.33f), f(0.1f)), f(0.035f)), kWhite);
}

void play(Paint& p) {
    Frame f = frameOf(p);
    p.fill(polygon({f(-0.22f, -0.32f), f(0.34f, 0.0f), f(-0.22f, 0.32f)}), kWhite);
}

void garage(Paint& p) {
    Frame f = frameOf(p);
    p.fill(polygon({f(-0.44f, -0.08f), f(0.0f, -0.4f), f(0.44f, -0.08f), f(0.38f, 0.38f),
                    f(-0.38f, 0.38f)}),
           kWhite);
    // The doorway is cleared first and the slats are painted into it; at a spacing of 0.12 and a
    // height of 0.07 they leave gaps of 0.05.
    p.erase(roundedBox(f(0, 0.16f), {f(0.24f), f(0.22f)}, 0));
    for (float y : {0.0f, 0.12f, 0.24f})
        p.fill(roundedBox(f(0, y), {f(0.2f), f(0.035f)}, 0), kWhite);
}

void person(Paint& p) {
    Frame f = frameOf(p);
    p.fill(circle(f(0, -0.18f), f(0.18f)), kWhite);
    // The shoulders are the top of a large circle, cut flat at 0.42. They begin at 0.1 and the
    // head ends at 0, so the two stay apart.
    p.fill(intersect(circle(f(0, 0.5f), f(0.4f)), halfPlane(f(0, 0.42f), {0, -1})), kWhite);
}

void facebook(Paint& p) {
    Frame f = frameOf(p);
    p.fill(roundedBox(f.c, {f(0.42f), f(0.42f)}, f(0.1f)), kWhite);
    // The "f": a stem with a hook over the top and a cross-bar.
    p.erase(roundedBox(f(0.08f, 0.15f), {f(0.07f), f(0.3f)}, 0));
    // Taking away all below -0.15 and right of 0.22 leaves the upper left quarter of the ring. Its
    // lower end meets the top of the stem, whose middle is also at x 0.08.
    p.erase(subtract(outline(circle(f(0.22f, -0.15f), f(0.14f)), f(0.07f)),
                     unite(halfPlane(f(0, -0.15f), {0, 1}), halfPlane(f(0.22f, 0), {1, 0}))));
    p.erase(roundedBox(f(0.1f, -0.02f), {f(0.16f), f(0.055f)}, 0));
}

void instagram(Paint& p) {
    Frame f = frameOf(p);
    p.fill(outline(roundedBox(f.c, {f(0.38f), f(0.38f)}, f(0.12f)), f(0.045f)), kWhite);
    p.fill(outline(circle(f.c, f(0.16f)), f(0.045f)), kWhite);
    p.fill(circle(f(0.22f, -0.22f), f(0.045f)), kWhite);
}

void cross(Paint& p) {
    Frame f = frameOf(p);
    p.fill(segment(f(-0.25f, -0.25f), f(0.25f, 0.25f), f(0.06f)), kWhite);
    p.fill(segment(f(0.25f, -0.25f), f(-0.25f, 0.25f), f(0.06f)), kWhite);
}

void back(Paint& p) {
    Frame f = frameOf(p);
    p.fill(polyline({f(0.12f, -0.28f), f(-0.16f, 0.0f), f(0.12f, 0.28f)}, f(0.07f)), kWhite);
}

void video(Paint& p) {
    Frame f = frameOf(p);
    p.fill(roundedBox(f(-0.08f, 0), {f(0.28f), f(0.22f)}, f(0.06f)), kWhite);
    p.fill(polygon({f(0.2f, -0.04f), f(0.44f, -0.2f), f(0.44f, 0.2f), f(0.2f, 0.04f)}), kWhite);
    // The play mark is a hole in the camera's body, so it must follow the fill.
    p.erase(polygon({f(-0.16f, -0.1f), f(0.04f, 0.0f), f(-0.16f, 0.1f)}));
}

void lock(Paint& p) {
    Frame f = frameOf(p);
    p.fill(roundedBox(f(0, 0.14f), {f(0.28f), f(0.22f)}, f(0.05f)), kWhite);
    Shape shackle = outline(circle(f(0, -0.12f), f(0.17f)), f(0.05f));
    // Only the arch of the ring is kept. The two legs below stand at its radius, 0.17, and run
    // down to 0, past the body's top edge at -0.08, so shackle and body join up.
    p.fill(subtract(shackle, halfPlane(f(0, -0.05f), {0, 1})), kWhite);
    p.fill(segment(f(-0.17f, -0.12f), f(-0.17f, 0.0f), f(0.05f)), kWhite);
    p.fill(segment(f(0.17f, -0.12f), f(0.17f, 0.0f), f(0.05f)), kWhite);
    p.erase(circle(f(0, 0.12f), f(0.05f)));
}

void check(Paint& p) {
    Frame f = frameOf(p);
    p.fill(polyline({f(-0.28f, 0.02f), f(-0.08f, 0.22f), f(0.3f, -0.2f)}, f(0.07f)), kWhite);
}

void plus(Paint& p) {
    Frame f = frameOf(p);
    p.fill(segment(f(-0.26f, 0), f(0.26f, 0), f(0.07f)), kWhite);
    p.fill(segment(f(0, -0.26f), f(0, 0.26f), f(0.07f)), kWhite);
}

// The centre is a point in the picture, while outer and inner are in the frame's measure and are
// scaled here.
std::vector<Vec2> starPoints(const Frame& f, Vec2 centre, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, beginning at -90 degrees, which is straight up as y grows
        // downwards. Even points lie on the outer radius and odd ones on the inner, so point 5,
        // straight down, is a notch between two tips.
        float angle = kPi * static_cast<float>(i) / 5.0f - kPi / 2;
        float r = i % 2 == 0 ? outer : inner;
        points.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * f(r));
    }
    return points;
}

void star(Paint& p) {
    Frame f = frameOf(p);
    p.fill(polygon(starPoints(f, f.c, 0.44f, 0.19f)), kWhite);
}

void steer(Paint& p) {
    Frame f = frameOf(p);
    p.fill(outline(circle(f.c, f(0.36f)), f(0.06f)), kWhite);
    p.fill(circle(f.c, f(0.09f)), kWhite);
    // Spokes go left, right and down and end on the ring's radius; the top has none.
    for (Vec2 end : {f(-0.36f, 0.0f), f(0.36f, 0.0f), f(0.0f, 0.36f)})
        p.fill(segment(f.c, end, f(0.05f)), kWhite);
}

void tilt(Paint& p) {
    Frame f = frameOf(p);
    // A phone held sideways, leaning, with arrows each side.
    Vec2 c = f.c;
    // About -20 degrees, which lifts the right end of the phone and lowers the left.
    float a = -0.35f;
    // Turns a point about the centre before scaling it, so the body and the screen cut out of it
    // lean alike.
    auto turned = [&](float x, float y) {
        return Vec2{c.x + f(x * std::cos(a) - y * std::sin(a)),
                    c.y + f(x * std::sin(a) + y * std::cos(a))};
    };
    p.fill(polygon({turned(-0.34f, -0.18f), turned(0.34f, -0.18f), turned(0.34f, 0.18f),
                    turned(-0.34f, 0.18f)}),
           kWhite);
    // The screen is smaller by 0.08 at the ends and 0.06 at the long sides, which leaves the
    // phone's frame standing.
    p.erase(polygon({turned(-0.26f, -0.12f), turned(0.26f, -0.12f), turned(0.26f, 0.12f),
                     turned(-0.26f, 0.12f)}));
    p.fill(polyline({f(-0.42f, 0.22f), f(-0.42f, 0.4f), f(-0.26f, 0.4f)}, f(0.035f)), kWhite);
    p.fill(polyline({f(0.42f, -0.22f), f(0.42f, -0.4f), f(0.26f, -0.4f)}, f(0.035f)), kWhite);
}

// Three quarters of a ring with a round head: turning, it reads as a spinner.
void spinner(Paint& p) {
    Frame f = frameOf(p);
    Shape ring = outline(circle(f.c, f(0.36f)), f(0.06f));
    // The two half planes meet in the upper left quarter, so that is the part taken out of the
    // ring.
    p.fill(subtract(ring, intersect(halfPlane(f.c, {-1, 0}), halfPlane(f.c, {0, -1}))), kWhite);
    // The head sits where the ring was cut at the top; the other end, at the left, stays square.
    p.fill(circle(f(0.0f, -0.36f), f(0.06f)), kWhite);
}

void arrows(Paint& p) {
    Frame f = frameOf(p);
    // The sign mirrors one triangle, giving the left arrow first and then the right.
    for (float d : {-1.0f, 1.0f})
        p.fill(polygon({f(0.06f * d, -0.16f), f(0.42f * d, 0.0f), f(0.06f * d, 0.16f)}), kWhite);
}

// ---- Stage pictures ----

struct Scene {
    // Holds a reference to the painter, so a Scene must not outlive the painting call it was made
    // in.
    Paint& p;
    float w, h;
    Vec2 at(float x, float y) const { return {x * w, y * h}; }
    // Takes two opposite corners as fractions of the picture, but the corner radius r in picture
    // units, so r does not grow with the box.
    Shape box(float x0, float y0, float x1, float y1, float r = 0.0f) const {
        return roundedBox(at((x0 + x1) / 2, (y0 + y1) / 2), {(x1 - x0) / 2 * w, (y1 - y0) / 2 * h},
                          r);
    }
};

Scene sceneOf(Paint& p) {
    return {p, p.size().x, p.size().y};
}

// Fills the whole picture, so it has to come before anything else in a scene.
void sky(Scene& s, int top, int bottom) {
    verticalRamp(s.p, {0, 0}, {s.w, s.h}, rgb(top), rgb(bottom), 20);
}

// Eleven buildings, each 0.085 wide in a slot of about 0.091, which leaves a thin gap. The sine
// stands in for chance but gives the same heights each time, from 0.18 to 0.48; another seed gives
// another row. With seed 0.3 the first is about 0.27 high.
void skyline(Scene& s, float base, Color colour, float seed) {
    for (int i = 0; i < 11; ++i) {
        float x0 = static_cast<float>(i) / 11.0f;
        float height = 0.18f + 0.3f * std::fabs(std::sin(seed + i * 1.7f));
        s.p.fill(s.box(x0, base - height, x0 + 0.085f, base + 0.01f), colour);
    }
}

// Takes the same base as the skyline it is to light, since its columns use the same eleven slots.
void windows(Scene& s, float base) {
    for (int i = 0; i < 11; ++i)
        for (int row = 1; row < 5; ++row) {
            float x = static_cast<float>(i) / 11.0f + 0.02f;
            float y = base - row * 0.06f;
            // A fixed pattern that leaves rather more than half of the windows dark, the same at
            // every painting.
            if (std::sin(i * 3.1f + row * 1.3f) > 0.1f)
                s.p.fill(s.box(x, y, x + 0.018f, y + 0.03f), rgb(0xffd27a));
        }
}

void road(Scene& s, float top) {
    s.p.fill(s.box(0, top, 1, 1), rgb(0x2a2d33));
    for (int i = 0; i < 6; ++i) {
        float x = i / 6.0f + 0.03f;
        // The dashes fill the middle tenth of the road's depth: with the road's top at 0.7 they
        // run from 0.835 to 0.865.
        s.p.fill(s.box(x, top + (1 - top) * 0.45f, x + 0.08f, top + (1 - top) * 0.55f),
                 rgb(0xe8e8e8));
    }
}

// The position is the middle of the lower body, and the wheels reach 0.4 units below it. Cabin,
// window and wheels go on in that order, each over the one before.
void car(Scene& s, float x, float y, float size, Color paint) {
    Vec2 c = s.at(x, y);
    // All measures come from the picture's height alone, so the car keeps its shape whatever the
    // width. At size 0.12 it is 2.2 * 0.12, about 0.26 of the height, long.
    float u = size * s.h;
    s.p.fill(roundedBox(c, {u * 1.1f, u * 0.22f}, u * 0.14f), paint);
    s.p.fill(roundedBox(c + Vec2{-u * 0.1f, -u * 0.3f}, {u * 0.55f, u * 0.18f}, u * 0.16f), paint);
    s.p.fill(roundedBox(c + Vec2{-u * 0.1f, -u * 0.3f}, {u * 0.44f, u * 0.1f}, u * 0.08f),
             rgb(0x1b2430));
    for (float wx : {-0.68f, 0.68f}) {
        s.p.fill(circle(c + Vec2{u * wx, u * 0.2f}, u * 0.2f), rgb(0x111111));
        s.p.fill(circle(c + Vec2{u * wx, u * 0.2f}, u * 0.09f), rgb(0xb0b4bc));
    }
}

void sceneCity(Paint& p) {
    Scene s = sceneOf(p);
    sky(s, 0x1d2b53, 0xf08a5d);
    // The far row is lighter and stands a little higher; the near one then covers its foot, and
    // the windows share the near row's base of 0.7.
    skyline(s, 0.66f, rgb(0x3a3f5c), 0.3f);
    skyline(s, 0.7f, rgb(0x242838), 2.1f);
    windows(s, 0.7f);
    road(s, 0.7f);
    car(s, 0.5f, 0.8f, 0.12f, rgb(0xd8241c));
}

void sceneDrag(Paint& p) {
    Scene s = sceneOf(p);
    sky(s, 0x0f1226, 0x3b2a55);
    road(s, 0.55f);
    // The start tree: a post with its lamps.
    p.fill(s.box(0.47f, 0.12f, 0.53f, 0.6f, 2), rgb(0x15161a));
    // Lamps from top to bottom, two amber and one green, at heights 0.2, 0.31 and 0.42.
    int lamps[] = {0xffb000, 0xffb000, 0x2be04a};
    for (int i = 0; i < 3; ++i)
        p.fill(circle(s.at(0.5f, 0.2f + 0.11f * i), 0.045f * s.h), rgb(lamps[i]));
    car(s, 0.26f, 0.82f, 0.12f, rgb(0xd8241c));
    car(s, 0.74f, 0.82f, 0.12f, rgb(0x2f6fe0));
}

void sceneTrack(Paint& p) {
    Scene s = sceneOf(p);
    sky(s, 0x3a8ee6, 0xbfe3ff);
    p.fill(s.box(0, 0.55f, 1, 1), rgb(0x3c8d3a));
    // Only the outline is filled, so the grass painted before shows through as the infield.
    Shape track = outline(roundedBox(s.at(0.5f, 0.75f), {0.42f * s.w, 0.16f * s.h}, 0.15f * s.h),
                          0.045f * s.h);
    p.fill(track, rgb(0x30333a));
    // Eight stripes, red first, each as wide as the gap after it.
    for (int i = 0; i < 8; ++i) {
        float x = 0.1f + i * 0.1f;
        p.fill(s.box(x, 0.575f, x + 0.05f, 0.605f), i % 2 ? rgb(0xffffff) : rgb(0xd8241c));
    }
    // A flag of four rows and two columns; the sum of row and column picks the colour, so
    // neighbouring squares always differ.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j)
            p.fill(s.box(0.85f + 0.03f * j, 0.2f + 0.06f * i, 0.88f + 0.03f * j, 0.26f + 0.06f * i),
                   (i + j) % 2 ? rgb(0x111111) : rgb(0xffffff));
    p.fill(s.box(0.845f, 0.2f, 0.85f, 0.6f), rgb(0x222222));
    car(s, 0.35f, 0.88f, 0.09f, rgb(0xd8241c));
}

void sceneBavarian(Paint& p) {
    Scene s = sceneOf(p);
    sky(s, 0x6fb1f0, 0xe8f4ff);
    p.fill(s.box(0, 0.72f, 1, 1), rgb(0x6b6f78));
    for (int i = 0; i < 5; ++i) {
        float x0 = 0.02f + i * 0.2f;
        Color wall = i % 2 ? rgb(0xf2e3c4) : rgb(0xf7efe2);
        p.fill(s.box(x0, 0.4f, x0 + 0.17f, 0.74f), wall);
        // The roof overhangs the wall by 0.01 on each side and peaks above its middle, half of
        // 0.17 along.
        p.fill(
            polygon({s.at(x0 - 0.01f, 0.41f), s.at(x0 + 0.085f, 0.22f), s.at(x0 + 0.18f, 0.41f)}),
            rgb(0xa8432e));
        for (float wx : {0.03f, 0.1f})
            p.fill(s.box(x0 + wx, 0.5f, x0 + wx + 0.04f, 0.6f), rgb(0x5b3a22));
    }
    // The church tower with its onion dome.
    p.fill(s.box(0.44f, 0.12f, 0.56f, 0.74f), rgb(0xfaf4e8));
    // The radius is taken from the height alone, so the dome stays round in a picture that is not
    // square. It spans 0.01 to 0.19 and hides the tower's top edge at 0.12.
    p.fill(circle(s.at(0.5f, 0.1f), 0.09f * s.h), rgb(0x3e7d5a));
    p.fill(segment(s.at(0.5f, 0.0f), s.at(0.5f, 0.05f), 0.01f * s.h), rgb(0x3e7d5a));
}

void sceneOffRoad(Paint& p) {
    Scene s = sceneOf(p);
    sky(s, 0x7db7e8, 0xf1e1c0);
    // The outer corners lie beyond the picture's sides so the slopes run off the edge, and the
    // foot at 0.8 is hidden by the ground that starts at 0.78.
    p.fill(polygon({s.at(-0.1f, 0.8f), s.at(0.3f, 0.2f), s.at(0.55f, 0.6f), s.at(0.75f, 0.3f),
                    s.at(1.1f, 0.8f)}),
           rgb(0x6d5a4a));
    // The caps share their peaks with the ridge, so moving a mountain means moving its cap too.
    p.fill(polygon({s.at(0.26f, 0.26f), s.at(0.3f, 0.2f), s.at(0.34f, 0.26f)}), rgb(0xffffff));
    p.fill(polygon({s.at(0.71f, 0.36f), s.at(0.75f, 0.3f), s.at(0.79f, 0.36f)}), rgb(0xffffff));
    p.fill(s.box(0, 0.78f, 1, 1), rgb(0x8a6a44));
    car(s, 0.5f, 0.82f, 0.14f, rgb(0x2a9d57));
}

void sceneHideSeek(Paint& p) {
    // Paints the complete city first; its sky would cover anything drawn earlier.
    sceneCity(p);
    Scene s = sceneOf(p);
    for (auto [x, y] : {std::pair{0.18f, 0.82f}, {0.82f, 0.6f}, {0.66f, 0.9f}}) {
        p.fill(circle(s.at(x, y), 0.06f * s.h), rgb(0xffe14d));
        // A small pale spot up and to the left of the middle gives each disc its shine.
        p.fill(circle(s.at(x - 0.01f, y - 0.02f), 0.02f * s.h), grey(1.0f, 0.8f));
    }
    p.fill(outline(circle(s.at(0.78f, 0.3f), 0.14f * s.h), 0.025f * s.h), kWhite);
    p.fill(segment(s.at(0.83f, 0.42f), s.at(0.9f, 0.56f), 0.03f * s.h), kWhite);
}

void sceneFuel(Paint& p) {
    Scene s = sceneOf(p);
    sky(s, 0x2b0f0f, 0x9c2f16);
    road(s, 0.72f);
    // Flames behind a fuel pump.
    for (int i = 0; i < 5; ++i) {
        float x = 0.12f + i * 0.18f;
        // The tips alternate between 0.3 and 0.25 so the flames are uneven, and a smaller yellow
        // flame goes over each orange one.
        p.fill(polygon({s.at(x - 0.08f, 0.74f), s.at(x, 0.3f - 0.05f * (i % 2)),
                        s.at(x + 0.08f, 0.74f)}),
               rgb(0xff7a1a));
        p.fill(polygon({s.at(x - 0.04f, 0.74f), s.at(x, 0.5f), s.at(x + 0.04f, 0.74f)}),
               rgb(0xffd24a));
    }
    // Painted after the flames so that the pump stands in front; the hose then starts at its right
    // edge, 0.58.
    p.fill(s.box(0.42f, 0.3f, 0.58f, 0.8f, 3), rgb(0xd8241c));
    p.fill(s.box(0.45f, 0.36f, 0.55f, 0.48f, 2), rgb(0xf2f2f2));
    p.fill(polyline({s.at(0.58f, 0.42f), s.at(0.66f, 0.42f), s.at(0.66f, 0.66f)}, 0.015f * s.h),
           rgb(0x222222));
}

void sceneFast(Paint& p) {
    Scene s = sceneOf(p);
    sky(s, 0x120b2e, 0x3d2b8f);
    for (int i = 0; i < 7; ++i) {
        float y = 0.15f + i * 0.11f;
        // The streaks start at the left edge and end at 0.35, 0.45 or 0.55 in turn. The bolt is
        // painted over them.
        p.fill(segment(s.at(0.0f, y), s.at(0.35f + 0.1f * (i % 3), y), 0.008f * s.h),
               grey(1.0f, 0.4f));
    }
    p.fill(polygon({s.at(0.58f, 0.06f), s.at(0.4f, 0.5f), s.at(0.52f, 0.5f), s.at(0.44f, 0.94f),
                    s.at(0.68f, 0.4f), s.at(0.55f, 0.4f), s.at(0.66f, 0.06f)}),
           rgb(0xffe14d));
}

}  // namespace

void addMenuPictures(PictureLibrary& library) {
    // The two plates differ only in their corner radius, which the lambdas supply because a
    // painter receives nothing but the picture.
    library.add("RoundPlate", kPlate, [](Paint& p) { roundPlate(p, kPlateBorder - 2.0f); });
    library.add("Pill", kPlate, [](Paint& p) { roundPlate(p, kPillBorder); });
    library.add("PanelGlass", kPlate, panelGlass);
    library.add("Shade", kShade, shade);
    // Pairs a name with a plain function, so a new symbol or scene needs only a painter and an
    // entry in the matching list; the list it is in decides its size.
    struct Symbol {
        const char* name;
        void (*paint)(Paint&);
    };
    for (const Symbol& s : std::initializer_list<Symbol>{
             {"IconCoin", coin},     {"IconMusic", music},       {"IconTrophy", trophy},
             {"IconGift", gift},     {"IconPlay", play},         {"IconGarage", garage},
             {"IconPerson", person}, {"IconFacebook", facebook}, {"IconInstagram", instagram},
             {"IconClose", cross},   {"IconBack", back},         {"IconVideo", video},
             {"IconLock", lock},     {"IconCheck", check},       {"IconPlus", plus},
             {"IconStar", star},     {"IconSteer", steer},       {"IconTilt", tilt},
             {"IconArrows", arrows}, {"IconSpinner", spinner}})
        library.add(s.name, kIcon, s.paint);
    for (const Symbol& s : std::initializer_list<Symbol>{{"SceneDrag", sceneDrag},
                                                         {"SceneCity", sceneCity},
                                                         {"SceneTrack", sceneTrack},
                                                         {"SceneBavarian", sceneBavarian},
                                                         {"SceneOffRoad", sceneOffRoad},
                                                         {"SceneHideSeek", sceneHideSeek},
                                                         {"SceneFuel", sceneFuel},
                                                         {"SceneFast", sceneFast}})
        library.add(s.name, kScene, s.paint);
}
