/*
 * Checks the generated meshes by geometry rather than by lists of vertices. Closed shapes go
 * through one parameterised test that compares their enclosed volume with a formula and their
 * winding with their normals; flat shapes, patches and merged meshes reuse the winding check. The
 * loft tests query the surface directly, by s, the place round the section, and z, the place along
 * the body. The merge tests then place, stretch and mirror boxes and check that the result still
 * faces outwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/render/Loft.h"
#include "engine/core/render/MeshShapes.h"

using namespace engine;

namespace {

constexpr float kPi = 3.14159265f;

// Volume enclosed by a closed mesh; negative if its faces point inwards.
float signedVolume(const Mesh& m) {
    // Each triangle forms a tetrahedron with the origin, and their signed volumes add up to the
    // volume of the solid. Where the origin lies does not matter as long as the mesh is closed; a
    // missing face would make the sum depend on it.
    float v = 0.0f;
    // Writing t + 2 < size instead of t < size - 2 matters for an empty mesh, where the unsigned
    // subtraction would wrap round to a huge number.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
             c = m.positions[m.indices[t + 2]];
        v += dot(a, cross(b, c)) / 6.0f;
    }
    return v;
}

// Every triangle's winding agrees with the normals of its corners.
void expectWindingMatchesNormals(const Mesh& m, const std::string& what) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes on
    // with its own checks.
    ASSERT_EQ(m.normals.size(), m.positions.size()) << what;
    ASSERT_EQ(m.indices.size() % 3, 0u) << what;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) ASSERT_LT(m.indices[t + k], m.positions.size()) << what;
        Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
             c = m.positions[m.indices[t + 2]];
        Vec3 face = cross(b - a, c - a);
        // A triangle with next to no area has no dependable direction to compare. The limit is on
        // the squared cross product, so it skips areas below about 5e-7 square metres.
        if (face.sqrMagnitude() < 1e-12f) continue;  // a sliver at a pole
        for (int k = 0; k < 3; ++k) {
            Vec3 n = m.normals[m.indices[t + k]];
            EXPECT_NEAR(n.magnitude(), 1.0f, 1e-3f) << what;
            // Any angle under 90 degrees passes, which lets smooth normals lean away from the flat
            // face on curved shapes.
            ASSERT_GT(dot(face, n), 0.0f) << what << ": triangle " << t / 3 << " faces inwards";
        }
    }
}

// One row of the table below. The mesh is built by a function so that it is made when its test
// runs, not when the tests are registered.
struct ClosedShape {
    std::string name;
    std::function<Mesh()> build;
    float volume;
    float tolerance;  // relative
};

class ClosedShapeTest : public ::testing::TestWithParam<ClosedShape> {};

TEST_P(ClosedShapeTest, EnclosesItsVolumeWithFacesPointingOut) {
    const ClosedShape& shape = GetParam();
    Mesh m = shape.build();
    // Without this an empty mesh would pass the winding check, which has no triangles to look at.
    ASSERT_GT(m.triangleCount(), 0u);
    expectWindingMatchesNormals(m, shape.name);
    EXPECT_NEAR(signedVolume(m), shape.volume, std::fabs(shape.volume) * shape.tolerance);
}

// A regular n-gon of radius r has area n r^2 sin(2 pi / n) / 2.
float polygonArea(float r, int n) {
    // Round shapes are compared with the polygon they are really built from. For r = 0.5 and n =
    // 12 this gives 0.75, where the true circle has 0.785; that gap of over 4 % would fail the 0.1
    // % tolerance.
    return n * r * r * std::sin(2 * kPi / n) / 2;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosedShapeTest,
    ::testing::Values(
        ClosedShape{"box",
                    [] {
                        return shapes::box({2, 3, 4});
                    },
                    24.0f, 1e-4f},
        ClosedShape{"cylinder", [] { return shapes::cylinder(0.5f, 2.0f, 12); },
                    polygonArea(0.5f, 12) * 2.0f, 1e-3f},
        ClosedShape{"wheel", [] { return shapes::wheel(0.35f, 0.25f, 20); },
                    polygonArea(0.35f, 20) * 0.25f, 1e-3f},
        ClosedShape{"sphere", [] { return shapes::sphere(1.0f, 32, 16); }, 4.0f / 3 * kPi, 0.03f},
        ClosedShape{"cone", [] { return shapes::cone(0.3f, 0.7f, 16); },
                    polygonArea(0.3f, 16) * 0.7f / 3, 1e-3f},
        ClosedShape{"ring", [] { return shapes::ring(0.2f, 0.04f, 24, 8); },
                    // Pappus: the tube's cross-section swept round the ring's (24-sided) path.
                    polygonArea(0.02f, 8) * 24 * 0.2f * std::sin(2 * kPi / 24), 0.02f},
        ClosedShape{"ramp", [] { return shapes::ramp(4, 6, 1.5f); }, 4 * 6 * 1.5f / 2, 1e-4f},
        ClosedShape{"extruded profile, clockwise",
                    [] {
                        // The profile is a trapezium 3 wide at the foot, 2 at the top and 1 high,
                        // so its area is 2.5, times the depth of 2.
                        return shapes::extrude({{0, 0}, {0, 1}, {2, 1}, {3, 0}}, 2);
                    },
                    2.5f * 2, 1e-4f},
        ClosedShape{"extruded profile, anticlockwise",
                    [] {
                        // The same corners in the opposite order. The volume must stay positive,
                        // so extrude has to turn its faces out whichever way the profile runs.
                        return shapes::extrude({{3, 0}, {2, 1}, {0, 1}, {0, 0}}, 2);
                    },
                    2.5f * 2, 1e-4f},
        // A drum with sharp edges: each corner point given twice.
        ClosedShape{"lathe",
                    [] {
                        // Each pair is a place along the axis and a radius, giving a drum 1 long
                        // with radius 1. Its volume is therefore just the area of the 24-sided
                        // polygon.
                        return shapes::lathe(
                            {{-0.5f, 0}, {-0.5f, 1}, {-0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0.5f, 0}},
                            24);
                    },
                    polygonArea(1, 24), 1e-3f},
        // Elliptical sections 2 m wide and 1 m high, 3 m long, capped at both ends.
        ClosedShape{"loft",
                    [] {
                        LoftSection c{0, -0.5f, 0.5f, 1, 1, 2};
                        // Copying the section and moving only its z keeps the shape constant along
                        // the body, so the volume is simply the ellipse's area times the length.
                        LoftSection d = c;
                        d.z = 3;
                        return shapes::loft(Loft({c, d}), 64);
                    },
                    kPi * 1 * 0.5f * 3, 0.01f}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in these names. The results must
        // also stay unique, so two shapes may not differ in punctuation alone.
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST(MeshShapes, RampRisesTowardsPlusZ) {
    Bounds b = bounds(shapes::ramp(4, 6, 1.5f));
    EXPECT_FLOAT_EQ(b.min.z, -3.0f);
    EXPECT_FLOAT_EQ(b.max.z, 3.0f);
    EXPECT_FLOAT_EQ(b.max.y, 1.5f);
    // The highest points are all at the far end.
    for (Vec3 p : shapes::ramp(4, 6, 1.5f).positions) {
        // The bounds above would be the same for a ramp rising towards -z; only the position of
        // the high points tells the two apart.
        if (p.y > 1.0f) {
            EXPECT_FLOAT_EQ(p.z, 3.0f);
        }
    }
}

TEST(MeshShapes, WheelLiesAlongX) {
    Bounds b = bounds(shapes::wheel(0.35f, 0.25f));
    EXPECT_NEAR(b.size().x, 0.25f, 1e-5f);
    EXPECT_NEAR(b.size().y, 0.70f, 1e-5f);
    // The looser tolerance leaves room for a polygon whose corners do not fall exactly on this
    // axis.
    EXPECT_NEAR(b.size().z, 0.70f, 0.01f);
}

TEST(MeshShapes, PlaneAndGridFaceUp) {
    for (const Mesh& m :
         {shapes::plane(10, 20), shapes::grid(10, 20, 4, 8, Color::white(), Color::black())}) {
        expectWindingMatchesNormals(m, "flat");
        for (Vec3 n : m.normals) EXPECT_EQ(n, Vec3::up());
        Bounds b = bounds(m);
        EXPECT_FLOAT_EQ(b.size().x, 10.0f);
        EXPECT_FLOAT_EQ(b.size().z, 20.0f);
    }
}

TEST(MeshShapes, GridCellsAlternateLikeACheckerboard) {
    Color a = Color::red(), b = Color::blue();
    Mesh m = shapes::grid(4, 4, 4, 4, a, b);
    ASSERT_TRUE(m.hasColors());
    // Sample the colour of each cell's centre through its triangles' first corner.
    auto colourAt = [&](float x, float z) {
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            // Half a cell has the same bounding box as the whole cell, so whichever of its
            // triangles comes first answers for it. A point outside every box yields the clear
            // colour, which matches neither a nor b.
            Mesh triangle;
            for (int k = 0; k < 3; ++k) triangle.positions.push_back(m.positions[m.indices[t + k]]);
            Bounds cell = bounds(triangle);
            if (x > cell.min.x && x < cell.max.x && z > cell.min.z && z < cell.max.z)
                return m.colors[m.indices[t]];
        }
        return Color::clear();
    };
    // Cells are 1 m wide from -2, so -1.6 falls in the first and -0.6 in the second. Stepping
    // along one axis swaps the colour, stepping along both brings it back.
    EXPECT_EQ(colourAt(-1.6f, -1.6f), a);
    EXPECT_EQ(colourAt(-0.6f, -1.6f), b);
    EXPECT_EQ(colourAt(-1.6f, -0.6f), b);
    EXPECT_EQ(colourAt(-0.6f, -0.6f), a);
}

// A loft that narrows and drops towards its front, round-cornered, as a car's bonnet.
Loft bonnet() {
    // Each section starts with its z, bottom, top and lower half width. At z = 0, halfway between
    // the two, the bottom is 0.25, the top 0.85 and the lower half width 0.8, the numbers the
    // tests below expect.
    return Loft({{-1, 0.2f, 1.0f, 0.9f, 0.8f, 4}, {1, 0.3f, 0.7f, 0.7f, 0.6f, 4}});
}

TEST(Loft, SectionsBlendAlongAndTheSurfaceGoesRoundThem) {
    Loft body = bonnet();
    LoftSection middle = body.sectionAt(0);
    EXPECT_NEAR(middle.top, 0.85f, 1e-5f);
    EXPECT_NEAR(middle.halfWidthLow, 0.8f, 1e-5f);
    // Carrying the slope on instead of holding the end section would give a top of 0.85 - 5 x 0.15
    // = 0.1 here.
    EXPECT_EQ(body.sectionAt(5).top, 0.7f) << "beyond the ends: the end section";
    // Bottom middle, right side, top middle, left side.
    EXPECT_NEAR(body.point(0.0f, 0).y, 0.25f, 1e-5f);
    EXPECT_NEAR(body.point(0.5f, 0).y, 0.85f, 1e-5f);
    EXPECT_GT(body.point(0.25f, 0).x, 0.7f);
    EXPECT_LT(body.point(0.75f, 0).x, -0.7f);
    EXPECT_NEAR(body.point(0.25f, 0).x, -body.point(0.75f, 0).x, 1e-5f) << "symmetric";
}

TEST(Loft, NormalsPointOutOfTheSurface) {
    Loft body = bonnet();
    struct Case {
        float s;
        Vec3 out;
    };
    for (Case c : {Case{0.0f, -Vec3::up()}, Case{0.25f, Vec3::right()}, Case{0.5f, Vec3::up()},
                   Case{0.75f, -Vec3::right()}}) {
        Vec3 n = body.normal(c.s, 0);
        EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f);
        // The limit is below 1 because the sides slant inwards and the body tapers, so the normals
        // are not exactly along the axes.
        EXPECT_GT(dot(n, c.out), 0.9f) << "at s = " << c.s;
    }
    // The top falls towards the front: its normal leans forward.
    EXPECT_GT(body.normal(0.5f, 0).z, 0.05f);
    expectWindingMatchesNormals(shapes::loft(body, 24), "loft");
}

TEST(Loft, HeightsFindTheirPlaceOnEitherSide) {
    Loft body = bonnet();
    // Most heights occur twice round a section. The right side is the default and -1 asks for the
    // left.
    float right = body.sAtHeight(0.5f, 0), left = body.sAtHeight(0.5f, 0, -1);
    EXPECT_GT(right, 0.0f);
    EXPECT_LT(right, 0.5f);
    EXPECT_NEAR(body.point(right, 0).y, 0.5f, 1e-4f);
    EXPECT_NEAR(body.point(left, 0).y, 0.5f, 1e-4f);
    EXPECT_LT(body.point(left, 0).x, 0.0f);
}

TEST(Loft, APatchLiesJustOffTheSurfaceFacingOut) {
    Loft body = bonnet();
    // The patch spans s from 0.2 to 0.3 and z from 0.4 to 0.9, lifted by 0.01. Its 3 by 5 cells
    // need 4 x 6 corners and two triangles each.
    Mesh lens = shapes::patch(body, {0.2f, 0.3f, 0.4f, 0.9f, 0.01f, 3, 5});
    EXPECT_EQ(lens.vertexCount(), 4u * 6u);
    EXPECT_EQ(lens.triangleCount(), 2u * 3u * 5u);
    EXPECT_TRUE(lens.hasUvs());
    expectWindingMatchesNormals(lens, "patch");
    for (size_t i = 0; i < lens.vertexCount(); ++i) {
        Vec3 p = lens.positions[i];
        EXPECT_GE(p.z, 0.4f - 1e-5f);
        EXPECT_LE(p.z, 0.9f + 1e-5f);
        EXPECT_GT(p.x, 0.0f) << "on the right side";
        EXPECT_GT(dot(lens.normals[i], Vec3::right()), 0.3f);
    }
    // Across the bottom: from the left side's foot round to the right side's.
    Mesh under = shapes::patch(body, {0.9f, 0.1f, -0.5f, 0.5f});
    for (Vec3 p : under.positions) EXPECT_LT(p.y, 0.45f);
}

TEST(MeshShapes, RibbonFollowsItsPathAtItsWidthWithCoordinatesInMetres) {
    Mesh road = shapes::ribbon({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, 4);
    expectWindingMatchesNormals(road, "ribbon");
    for (Vec3 n : road.normals) EXPECT_EQ(n, Vec3::up());
    ASSERT_TRUE(road.hasUvs());
    EXPECT_NEAR(road.uvs.back().y, 20.0f, 1e-4f) << "20 m along";
    EXPECT_NEAR(distance(road.positions[0], road.positions[1]), 4.0f, 1e-4f);
    Mesh loop = shapes::ribbon({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}, 2, true);
    // Four points give three pieces when open; the closing piece back to the start makes four, at
    // two triangles each.
    EXPECT_EQ(loop.triangleCount(), 8u) << "closed: four pieces";
}

TEST(MeshShapes, FlatShapesCarryCoordinatesInMetres) {
    Mesh floor = shapes::plane(10, 20);
    ASSERT_TRUE(floor.hasUvs());
    for (size_t i = 0; i < floor.vertexCount(); ++i) {
        EXPECT_EQ(floor.uvs[i].x, floor.positions[i].x);
        EXPECT_EQ(floor.uvs[i].y, floor.positions[i].z);
    }
    Mesh wall = shapes::box({4, 3, 1});
    for (size_t i = 0; i < wall.vertexCount(); ++i)
        if (std::fabs(wall.normals[i].z) > 0.9f) {
            EXPECT_EQ(wall.uvs[i].y, -wall.positions[i].y) << "v runs down a wall";
        }
    Mesh panel = shapes::roundedPanel(1, 0.5f, 0.1f);
    for (Vec2 uv : panel.uvs) {
        EXPECT_GE(uv.x, -1e-5f);
        EXPECT_LE(uv.x, 1 + 1e-5f);
    }
    expectWindingMatchesNormals(panel, "panel");
}

TEST(MeshMerge, PlacesEachPieceAndKeepsItsFacesOut) {
    Mesh unit = shapes::box({1, 1, 1});
    Placement moved{{10, 0, 0}, Quat::angleAxis(90, Vec3::up()), {2, 1, 1}};
    // A negative scale turns the faces inside out unless merge reverses their winding. The volume
    // would then come to 2 - 1 = 1 instead of 3.
    Placement mirrored{{0, 5, 0}, Quat::identity(), {-1, 1, 1}};
    Mesh m = merge({{&unit, moved}, {&unit, mirrored}});
    EXPECT_EQ(m.vertexCount(), 2 * unit.vertexCount());
    expectWindingMatchesNormals(m, "merged");
    EXPECT_NEAR(signedVolume(m), 2.0f + 1.0f, 1e-4f);
    Bounds first = bounds(transformed(unit, moved));
    // Stretched along its own X, then turned a quarter right: long along world Z.
    EXPECT_NEAR(first.size().z, 2.0f, 1e-5f);
    // Turning before stretching would leave the long side along world X, so these two sizes fix
    // the order: scale, turn, then move.
    EXPECT_NEAR(first.size().x, 1.0f, 1e-5f);
    EXPECT_NEAR(first.center().x, 10.0f, 1e-5f);
}

TEST(MeshMerge, PiecesWithoutColoursTurnWhiteNextToColouredOnes) {
    Mesh plain = shapes::box({1, 1, 1});
    Mesh painted = shapes::box({1, 1, 1});
    painted.paint(Color::red());
    Mesh m = merge({{&plain, {}}, {&painted, {}}});
    ASSERT_TRUE(m.hasColors());
    // Pieces keep the order they were given in, so the first colour belongs to the plain box and
    // the last to the painted one.
    EXPECT_EQ(m.colors.front(), Color::white());
    EXPECT_EQ(m.colors.back(), Color::red());
    EXPECT_FALSE(merge({{&plain, {}}}).hasColors());
}

TEST(MeshMerge, SquashedNormalsStayUnitAndTiltTheRightWay) {
    Placement squash{{}, Quat::identity(), {1, 0.5f, 1}};
    // Normals are divided by the scale, not multiplied: (1, 1) becomes (1, 2), about (0.45, 0.89)
    // at unit length. Scaling them like positions would tilt them towards x.
    Vec3 n = squash.applyToNormal(Vec3{1, 1, 0}.normalized());
    EXPECT_NEAR(n.magnitude(), 1.0f, 1e-5f);
    EXPECT_GT(n.y, n.x) << "a flattened slope gets steeper normals";
}

}  // namespace
