/*
 * Stores triangle geometry and bakes placed pieces into single meshes. The list merge and
 * transformed both go through the placement merge, which moves vertices and normals, renumbers
 * indices and keeps the optional colours and texture coordinates at one per vertex.
 */
#include "engine/core/render/Mesh.h"

#include <algorithm>
#include <limits>

namespace engine {

// Colours and texture coordinates are not extended here, so hasColors and hasUvs turn false until
// those lists match the positions again.
std::uint32_t Mesh::addVertex(Vec3 position, Vec3 normal) {
    positions.push_back(position);
    normals.push_back(normal);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

void Mesh::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::paint(Color color) {
    colors.assign(positions.size(), color);
}

Vec3 Placement::applyToPoint(Vec3 p) const {
    return position + rotation * Vec3{p.x * scale.x, p.y * scale.y, p.z * scale.z};
}

Vec3 Placement::applyToNormal(Vec3 n) const {
    // Normals take the inverse scale, so a flattened sphere still shades right.
    auto inv = [](float s) { return s != 0.0f ? 1.0f / s : 0.0f; };
    // With scale (2, 1, 1), a normal of (0.71, 0.71, 0) becomes (0.35, 0.71, 0), then (0.45, 0.89,
    // 0) at unit length.
    Vec3 scaled{n.x * inv(scale.x), n.y * inv(scale.y), n.z * inv(scale.z)};
    return (rotation * scaled).normalized();
}

namespace {
// A mirroring scale turns the faces inside out; swapping two corners turns them back.
bool mirrors(const Placement& p) {
    // Two negative axes amount to a half turn, so only an odd number of them gives a negative
    // product.
    return p.scale.x * p.scale.y * p.scale.z < 0.0f;
}
}  // namespace

Mesh merge(const std::vector<std::pair<const Mesh*, Placement>>& pieces) {
    Mesh out;
    bool anyColors = std::any_of(pieces.begin(), pieces.end(),
                                 [](const auto& piece) { return piece.first->hasColors(); });
    bool anyUvs = std::any_of(pieces.begin(), pieces.end(),
                              [](const auto& piece) { return piece.first->hasUvs(); });
    for (const auto& [mesh, placement] : pieces) {
        // A piece's indices count from its own first vertex: after 24 vertices, its index 3
        // becomes 27.
        auto base = static_cast<std::uint32_t>(out.positions.size());
        for (size_t i = 0; i < mesh->positions.size(); ++i) {
            out.positions.push_back(placement.applyToPoint(mesh->positions[i]));
            out.normals.push_back(placement.applyToNormal(mesh->normals[i]));
            if (anyColors)
                out.colors.push_back(mesh->hasColors() ? mesh->colors[i] : Color::white());
            if (anyUvs) out.uvs.push_back(mesh->hasUvs() ? mesh->uvs[i] : Vec2{});
        }
        bool flip = mirrors(placement);
        // Testing t + 2 skips an incomplete last triangle and cannot wrap below zero on an empty
        // list.
        for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
            std::uint32_t a = mesh->indices[t], b = mesh->indices[t + 1], c = mesh->indices[t + 2];
            if (flip) std::swap(b, c);
            out.addTriangle(base + a, base + b, base + c);
        }
    }
    return out;
}

Mesh transformed(const Mesh& mesh, const Placement& placement) {
    return merge({{&mesh, placement}});
}

Mesh merge(const std::vector<Mesh>& pieces) {
    std::vector<std::pair<const Mesh*, Placement>> placed;
    for (const Mesh& piece : pieces) placed.push_back({&piece, Placement{}});
    return merge(placed);
}

Bounds bounds(const Mesh& mesh) {
    if (mesh.positions.empty()) return {};
    constexpr float inf = std::numeric_limits<float>::max();
    // Starting inside out lets the first vertex set both corners; an empty mesh would keep these
    // extremes, hence the early return.
    Bounds b{{inf, inf, inf}, {-inf, -inf, -inf}};
    for (Vec3 p : mesh.positions) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
    }
    return b;
}

}  // namespace engine
