#include "engine/platform/OgrePassTimer.h"

#include <epoxy/gl.h>

#include "engine/platform/FrameProfile.h"

namespace engine {

void OgrePassTimer::preViewportUpdate(const Ogre::RenderTargetViewportEvent&) {
    profile_.beginPass();
}

void OgrePassTimer::postViewportUpdate(const Ogre::RenderTargetViewportEvent& event) {
    // OGRE draws with the GL context current on this thread.
    if (profile_.finishEachPass()) glFinish();
    profile_.endPass(namer_(*event.source));
}

}  // namespace engine
