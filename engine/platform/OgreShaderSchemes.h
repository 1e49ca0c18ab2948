#pragma once

#include <deque>
#include <string>

#include "engine/platform/OgreLightBudget.h"

namespace Ogre {
class Material;
}

namespace engine {

// The shader generator's schemes: one for each way of lighting (per pixel or per vertex) and
// count of lights the shaders take. A scene switches between them when lights go on or off
// or the preset changes; each keeps the shaders it made, so going back costs nothing, and no
// material loses a technique that OGRE's static batches still draw with.
class OgreShaderSchemes {
  public:
    // The scheme lighting that way with those lights, set up the first time it is asked for.
    const std::string& schemeFor(bool perPixel, const OgreLightBudget::Counts& lights);
    // Makes the material's shaders again in every scheme (what they are built from changed).
    void invalidate(const Ogre::Material& material) const;

  private:
    std::deque<std::string> made_;  // grows at the back, so names handed out stay put
};

}  // namespace engine
