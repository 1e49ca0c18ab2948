/*
 * Turns engine meshes into OGRE meshes by way of a temporary manual object. The cache calls build
 * for a mesh it has no copy of, and release when it lets one go.
 */
#include "engine/platform/OgreMeshCache.h"

#include <OgreManualObject.h>
#include <OgreMeshManager.h>

#include "engine/platform/OgreContext.h"
#include "engine/platform/OgreConvert.h"

namespace engine {

namespace {
void release(Ogre::MeshPtr& mesh) {
    // Once OGRE has shut down there is no manager left to remove the mesh from.
    if (auto* manager = Ogre::MeshManager::getSingletonPtr()) manager->remove(mesh);
}
}  // namespace

OgreMeshCache::OgreMeshCache() : cache_(release) {}

const Ogre::MeshPtr& OgreMeshCache::meshFor(const engine::MeshPtr& mesh) {
    return cache_.get(mesh, [this](const engine::Mesh& m) { return build(m); });
}

Ogre::MeshPtr OgreMeshCache::build(const engine::Mesh& mesh) {
    Ogre::ManualObject shape("mesh");
    shape.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST, Ogre::RGN_INTERNAL);
    shape.estimateVertexCount(mesh.vertexCount());
    shape.estimateIndexCount(mesh.indices.size());
    bool colours = mesh.hasColors(), uvs = mesh.hasUvs();
    for (size_t i = 0; i < mesh.vertexCount(); ++i) {
        // In a manual object, position starts a new vertex and the calls after it fill that vertex
        // in, so it has to come first.
        shape.position(toOgre(mesh.positions[i]));
        // Read without a check, unlike colours and coordinates: a mesh needs a normal for every
        // vertex.
        shape.normal(toOgre(mesh.normals[i]));
        if (colours) shape.colour(toOgre(mesh.colors[i]));
        // Every mesh carries coordinates, so any material, textured or not, can draw it.
        engine::Vec2 uv = uvs ? mesh.uvs[i] : engine::Vec2{};
        shape.textureCoord(uv.x, uv.y);
    }
    // The mirror into OGRE's space reverses the turning sense: swap two corners back.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        shape.triangle(mesh.indices[t], mesh.indices[t + 2], mesh.indices[t + 1]);
    shape.end();
    // The mesh gets buffers of its own, so it outlives the manual object; the serial keeps its
    // name unique.
    return shape.convertToMesh("mesh/" + std::to_string(++serial_), Ogre::RGN_INTERNAL);
}

}  // namespace engine
