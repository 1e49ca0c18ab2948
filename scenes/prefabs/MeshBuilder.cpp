/*
 * Gathers coloured faces and ready-made shapes into one growing mesh, whose positions, normals and
 * colours run in step. The floor and wall calls only choose a corner order for quad(), and box()
 * is made of those two; grid() and add() write their vertices themselves. Whatever writes vertices
 * first notes how many there are and counts its indices from that number, so pieces can be added
 * in any order until finish().
 */
#include "scenes/prefabs/MeshBuilder.h"

#include <utility>

using engine::Color;
using engine::Vec3;

void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color colour) {
    // Taken from three corners only: a, b and c must not lie on one line, and d should lie in
    // their plane.
    const Vec3 normal = cross(b - a, c - a).normalized();
    const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    for (Vec3 corner : {a, b, c, d}) {
        mesh_.addVertex(corner, normal);
        mesh_.colors.push_back(colour);
    }
    mesh_.addTriangle(first, first + 1, first + 2);
    mesh_.addTriangle(first, first + 2, first + 3);
}

void MeshBuilder::floor(float x0, float z0, float x1, float z1, float y, Color colour) {
    // One reversed pair would turn the face down: in quad() the cross product is (0, dz * dx, 0),
    // which points up only while both have the same sign.
    if (x1 < x0) std::swap(x0, x1);
    if (z1 < z0) std::swap(z0, z1);
    quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, colour);
}

void MeshBuilder::grid(float x0, float z0, float x1, float z1, float y, int nx, int nz,
                       Color colour) {
    if (x1 < x0) std::swap(x0, x1);
    if (z1 < z0) std::swap(z0, z1);
    const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    for (int i = 0; i <= nx; ++i)
        for (int k = 0; k <= nz; ++k) {
            // Multiplying before dividing keeps the fraction in floats; nx and nz must be at least
            // 1.
            mesh_.addVertex({x0 + (x1 - x0) * i / nx, y, z0 + (z1 - z0) * k / nz}, Vec3::up());
            mesh_.colors.push_back(colour);
        }
    // Vertices lie in runs of nz + 1 for each step in x: with nz = 2, at(1, 0) is first + 3.
    auto at = [&](int i, int k) { return first + static_cast<std::uint32_t>(i * (nz + 1) + k); };
    // Each cell as floor() draws it: facing up.
    for (int i = 0; i < nx; ++i)
        for (int k = 0; k < nz; ++k) {
            mesh_.addTriangle(at(i, k), at(i, k + 1), at(i + 1, k + 1));
            mesh_.addTriangle(at(i, k), at(i + 1, k + 1), at(i + 1, k));
        }
}

void MeshBuilder::wall(float x0, float z0, float x1, float z1, float y0, float y1, Color colour) {
    quad({x0, y0, z0}, {x0, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, colour);
}

void MeshBuilder::box(Vec3 min, Vec3 max, Color sides, Color top) {
    // Counter-clockwise seen from above: the south side going east, the east going north...
    wall(min.x, min.z, max.x, min.z, min.y, max.y, sides);
    wall(max.x, min.z, max.x, max.z, min.y, max.y, sides);
    wall(max.x, max.z, min.x, max.z, min.y, max.y, sides);
    wall(min.x, max.z, min.x, min.z, min.y, max.y, sides);
    floor(min.x, min.z, max.x, max.z, max.y, top);
}

void MeshBuilder::add(const engine::Mesh& piece, const engine::Placement& at, Color colour) {
    const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
    for (size_t i = 0; i < piece.positions.size(); ++i) {
        mesh_.positions.push_back(at.applyToPoint(piece.positions[i]));
        mesh_.normals.push_back(at.applyToNormal(piece.normals[i]));
        mesh_.colors.push_back(colour);
    }
    for (std::uint32_t index : piece.indices) mesh_.indices.push_back(base + index);
}

engine::MeshPtr MeshBuilder::finish() {
    // Leaves an empty mesh behind, so the builder can start another.
    return engine::makeMesh(std::exchange(mesh_, {}));
}
