#pragma once

#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include "engine/core/Math.h"

// The engine's world is left-handed (+X right, +Y up, +Z ahead) and OGRE's is right-handed.
// Mirroring Z maps one onto the other: the picture stays the same and a camera's +Z view
// becomes OGRE's -Z view. Mesh triangles change their turning sense under the mirror, so
// their corners are swapped where meshes are handed over.
namespace engine {

inline Ogre::Vector3 toOgre(engine::Vec3 v) {
    return {v.x, v.y, -v.z};
}
inline engine::Vec3 fromOgre(const Ogre::Vector3& v) {
    return {v.x, v.y, -v.z};
}

// A rotation conjugated by the mirror: the axis is mirrored and the sense reversed.
inline Ogre::Quaternion toOgre(engine::Quat q) {
    return {q.w, -q.x, -q.y, q.z};
}
inline engine::Quat fromOgre(const Ogre::Quaternion& q) {
    return {-q.x, -q.y, q.z, q.w};
}

inline Ogre::ColourValue toOgre(engine::Color c) {
    return Ogre::ColourValue(c.r, c.g, c.b, c.a);
}

// Sizes and scales have no direction to mirror.
inline Ogre::Vector3 scaleToOgre(engine::Vec3 s) {
    return {s.x, s.y, s.z};
}

}  // namespace engine
