#include "engine/platform/OgreSceneBlit.h"

#include <OgreRenderWindow.h>
#include <OgreViewport.h>
#include <RenderSystems/GL3Plus/OgreGLRenderTexture.h>
#include <epoxy/gl.h>

namespace engine {

namespace {
// What OGRE's GL render textures answer with their frame buffer object (GL3Plus and GLES2 alike).
constexpr const char* kFrameBufferAttribute = "FBO";
// Errors left by earlier calls, cleared so the copy's own show.
constexpr int kStaleErrors = 8;

// Puts back what the copy changes of the GL state OGRE keeps: the bound frame buffers and the
// scissor test, which would otherwise cut the copy to the last viewport drawn.
class SavedGlState {
  public:
    SavedGlState() {
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_);
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_);
        scissor_ = glIsEnabled(GL_SCISSOR_TEST);
    }
    ~SavedGlState() {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read_));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(draw_));
        if (scissor_) glEnable(GL_SCISSOR_TEST);
    }
    SavedGlState(const SavedGlState&) = delete;
    SavedGlState& operator=(const SavedGlState&) = delete;

  private:
    GLint read_ = 0, draw_ = 0;
    GLboolean scissor_ = GL_FALSE;
};
}  // namespace

void OgreSceneBlit::show(Ogre::RenderTarget* scene, const Ogre::Viewport* at) {
    scene_ = scene;
    at_ = at;
    multisampled_ = scene && scene->getFSAA() > 1;
}

void OgreSceneBlit::preRenderTargetUpdate(const Ogre::RenderTargetEvent&) {
    if (scene_ && multisampled_) scene_->update(false);
}

void OgreSceneBlit::preViewportUpdate(const Ogre::RenderTargetViewportEvent& event) {
    if (scene_ && event.source == at_) blit();
}

void OgreSceneBlit::blit() {
    Ogre::GLFrameBufferObjectCommon* fbo = nullptr;
    scene_->getCustomAttribute(kFrameBufferAttribute, &fbo);
    if (!fbo) return;
    const bool sameSize =
        scene_->getWidth() == window_.getWidth() && scene_->getHeight() == window_.getHeight();
    // Samples resolve onto the window only without scaling, and GL ES resolves only onto a
    // picture of its own format the same way up: otherwise OGRE resolves them first.
    if (multisampled_ && sameSize && resolvesOnWindow_ && fbo->getGLMultisampleFBOID()) {
        if (copy(fbo->getGLMultisampleFBOID(), GL_NEAREST)) return;
        resolvesOnWindow_ = false;
    }
    if (multisampled_) scene_->swapBuffers();
    copy(fbo->getGLFBOID(), sameSize ? GL_NEAREST : GL_LINEAR);
}

bool OgreSceneBlit::copy(unsigned frameBuffer, unsigned filter) {
    const GLint w = GLint(scene_->getWidth()), h = GLint(scene_->getHeight());
    const GLint windowW = GLint(window_.getWidth()), windowH = GLint(window_.getHeight());
    SavedGlState saved;
    for (int i = 0; i < kStaleErrors && glGetError() != GL_NO_ERROR; ++i) {
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameBuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // OGRE draws render textures upside down, as the texture coordinates of other APIs run.
    glBlitFramebuffer(0, 0, w, h, 0, windowH, windowW, 0, GL_COLOR_BUFFER_BIT, filter);
    return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
