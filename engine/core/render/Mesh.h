#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Vec2.h"

namespace engine {

// Triangle geometry built by code. A front face's corners run so that
// cross(b - a, c - a) points out of the surface, along its normal.
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;           // one per position
    std::vector<Color> colors;           // one per position, or none
    std::vector<Vec2> uvs;               // texture coordinates, one per position, or none
    std::vector<std::uint32_t> indices;  // three per triangle

    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const { return indices.size() / 3; }
    bool hasColors() const { return !colors.empty() && colors.size() == positions.size(); }
    bool hasUvs() const { return !uvs.empty() && uvs.size() == positions.size(); }

    // Adds a vertex and returns its index (colours, if wanted, are given afterwards).
    std::uint32_t addVertex(Vec3 position, Vec3 normal);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Gives every vertex the same colour (vertex colours replace the material's colour).
    void paint(Color color);
};

using MeshPtr = std::shared_ptr<const Mesh>;

// A finished mesh, ready to be shared by renderers.
inline MeshPtr makeMesh(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

// Where a piece goes when meshes are merged: scale, then rotate, then move.
struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::one();

    Vec3 applyToPoint(Vec3 p) const;
    Vec3 applyToNormal(Vec3 n) const;
};

// Copies of the pieces in one mesh, so many small parts draw as one.
// If any piece has vertex colours, pieces without get white; if any has texture coordinates,
// pieces without get (0, 0).
Mesh merge(const std::vector<std::pair<const Mesh*, Placement>>& pieces);
Mesh transformed(const Mesh& mesh, const Placement& placement);
// Pieces already in place, joined into one mesh.
Mesh merge(const std::vector<Mesh>& pieces);

struct Bounds {
    Vec3 min, max;
    Vec3 size() const { return max - min; }
    Vec3 center() const { return (min + max) * 0.5f; }
};
Bounds bounds(const Mesh& mesh);

}  // namespace engine
