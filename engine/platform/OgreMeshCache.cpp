/*
 * Turns engine meshes into OGRE meshes on first request and hands the same one out afterwards,
 * keyed by the engine mesh's address. A weak pointer beside each entry tells a living source from
 * a dead one, so the cache itself keeps no engine mesh alive. Entries leave through sweep or
 * clear, which also take the OGRE mesh out of its manager.
 */
#include "engine/platform/OgreMeshCache.h"

#include <OgreManualObject.h>
#include <OgreMeshManager.h>

#include "engine/platform/OgreContext.h"
#include "engine/platform/OgreConvert.h"

namespace platform {

OgreMeshCache::~OgreMeshCache() {
    clear();
}

const Ogre::MeshPtr& OgreMeshCache::meshFor(const engine::MeshPtr& mesh) {
    Entry& entry = entries_[mesh.get()];
    // A new mesh at the address of a dead one gets its own OGRE mesh.
    if (entry.mesh && entry.source.expired()) release(entry);
    if (!entry.mesh) {
        entry.source = mesh;
        entry.mesh = build(*mesh);
    }
    // The reference points into the map's entry: it survives later insertions, but not a sweep or
    // clear that drops the entry.
    return entry.mesh;
}

Ogre::MeshPtr OgreMeshCache::build(const engine::Mesh& mesh) {
    Ogre::ManualObject shape("mesh");
    shape.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST, Ogre::RGN_INTERNAL);
    shape.estimateVertexCount(mesh.vertexCount());
    shape.estimateIndexCount(mesh.indices.size());
    bool colours = mesh.hasColors();
    for (size_t i = 0; i < mesh.vertexCount(); ++i) {
        shape.position(toOgre(mesh.positions[i]));
        shape.normal(toOgre(mesh.normals[i]));
        if (colours) shape.colour(toOgre(mesh.colors[i]));
    }
    // The mirror into OGRE's space reverses the turning sense: swap two corners back.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        shape.triangle(mesh.indices[t], mesh.indices[t + 2], mesh.indices[t + 1]);
    shape.end();
    // The serial gives each build a new name (mesh/1, mesh/2), since OGRE refuses a second mesh of
    // the same name in a group.
    return shape.convertToMesh("mesh/" + std::to_string(++serial_), Ogre::RGN_INTERNAL);
}

void OgreMeshCache::release(Entry& entry) {
    // The manager holds a reference of its own, so resetting our pointer alone would leave the
    // mesh registered.
    if (entry.mesh) Ogre::MeshManager::getSingleton().remove(entry.mesh);
    entry.mesh.reset();
}

void OgreMeshCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void OgreMeshCache::clear() {
    if (!Ogre::MeshManager::getSingletonPtr()) return;
    for (auto& [key, entry] : entries_) release(entry);
    entries_.clear();
}

}  // namespace platform
