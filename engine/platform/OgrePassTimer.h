#pragma once

#include <OgreRenderTargetListener.h>

#include <functional>
#include <string>

namespace engine {

class FrameProfile;

// Times every viewport OGRE draws into the frame profile, under the name of its pass.
class OgrePassTimer : public Ogre::RenderTargetListener {
  public:
    using PassNamer = std::function<std::string(const Ogre::Viewport&)>;
    OgrePassTimer(FrameProfile& profile, PassNamer namer)
        : profile_(profile), namer_(std::move(namer)) {}

    void preViewportUpdate(const Ogre::RenderTargetViewportEvent& event) override;
    void postViewportUpdate(const Ogre::RenderTargetViewportEvent& event) override;

  private:
    FrameProfile& profile_;
    PassNamer namer_;
};

}  // namespace engine
