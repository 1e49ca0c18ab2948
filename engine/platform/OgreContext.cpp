#include "engine/platform/OgreContext.h"

#include <Ogre.h>
#include <OgreOverlaySystem.h>
#include <OgreRTShaderSystem.h>
#include <OgreSGTechniqueResolverListener.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/platform/SdlWindow.h"

namespace engine {

namespace {
constexpr const char* kPluginDir = "/usr/lib/x86_64-linux-gnu/OGRE";
constexpr const char* kShaderLibDir = "/usr/share/OGRE/Media/RTShaderLib";
constexpr const char* kShadowDir = "/usr/share/OGRE/Media/ShadowVolume";  // OGRE's shadow passes
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu";

const char* pluginName(RenderApi api) {
    return api == RenderApi::GLES2 ? "RenderSystem_GLES2" : "RenderSystem_GL3Plus";
}
}  // namespace

RenderApi renderApiFromEnvironment() {
    const char* value = std::getenv("REDLINE_RENDER_API");
    return value && std::string_view(value) == "gles2" ? RenderApi::GLES2 : RenderApi::GL3Plus;
}

OgreContext::OgreContext(SdlWindow& window, RenderApi api) {
    // An exception from the render system's plugin has its text and its type in the plugin,
    // which goes with the root: the reason is copied, and the exception ended, first.
    std::optional<std::string> failure;
    try {
        start(window, api);
    } catch (const Ogre::Exception& e) {
        failure = e.getDescription();
    } catch (...) {
        shutDown();
        throw;
    }
    if (failure) {
        shutDown();
        throw std::runtime_error(*failure);
    }
}

void OgreContext::start(SdlWindow& window, RenderApi api) {
    // A log of our own, created first, keeps OGRE's chatter off stdout and out of files.
    log_ = std::make_unique<Ogre::LogManager>();
    log_->createLog("ogre", true, false, true);
    log_->setLogDetail(Ogre::LL_LOW);
    root_ = std::make_unique<Ogre::Root>("", "", "");
    loadRenderSystem(api);
    root_->initialise(false);
    createWindow(window);
    overlays_ = std::make_unique<Ogre::OverlaySystem>();
    addResourceLocations();
    startShaderGenerator();
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
}

OgreContext::~OgreContext() {
    shutDown();
}

// Also after a start that failed half-way.
void OgreContext::shutDown() {
    if (schemeListener_)
        Ogre::MaterialManager::getSingleton().removeListener(schemeListener_.get());
    schemeListener_.reset();
    // The shader generator holds materials of ours; it must go before the root.
    Ogre::RTShader::ShaderGenerator::destroy();
    overlays_.reset();
    root_.reset();
    log_.reset();
}

void OgreContext::loadRenderSystem(RenderApi api) {
    root_->loadPlugin(std::string(kPluginDir) + "/" + pluginName(api));
    const auto& renderers = root_->getAvailableRenderers();
    if (renderers.empty()) throw std::runtime_error("No OGRE render system could be loaded");
    Ogre::RenderSystem* rs = renderers.front();
    rs->setConfigOption("Full Screen", "No");
    rs->setConfigOption("VSync", "No");
    root_->setRenderSystem(rs);
}

void OgreContext::createWindow(SdlWindow& window) {
    Ogre::NameValuePairList params;
    // OGRE draws into a child window of its own that fills ours; ours keeps every input event.
    params["parentWindowHandle"] = window.nativeHandle();
    params["vsync"] = "false";
    params["FSAA"] = "0";  // multisampling triples the cost on a software renderer
    window_ = root_->createRenderWindow("Redline Garage", window.pixelWidth(), window.pixelHeight(),
                                        false, &params);
    window_->setActive(true);
}

// Told the size in pixels rather than measured, so a high-DPI screen gets its full resolution.
void OgreContext::windowResized(int width, int height) {
    if (width > 0 && height > 0) window_->resize(unsigned(width), unsigned(height));
}

void OgreContext::addResourceLocations() {
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    const std::string internal = Ogre::RGN_INTERNAL;
    groups.addResourceLocation(std::string(kShaderLibDir) + "/GLSL", "FileSystem", internal);
    groups.addResourceLocation(std::string(kShaderLibDir) + "/materials", "FileSystem", internal);
    groups.addResourceLocation(kShadowDir, "FileSystem", internal);
    groups.addResourceLocation(kFontDir, "FileSystem", kResourceGroup);
}

void OgreContext::startShaderGenerator() {
    if (!Ogre::RTShader::ShaderGenerator::initialize())
        throw std::runtime_error("OGRE's shader generator did not start");
    auto& generator = Ogre::RTShader::ShaderGenerator::getSingleton();
    schemeListener_ = std::make_unique<OgreBites::SGTechniqueResolverListener>(&generator);
    Ogre::MaterialManager::getSingleton().addListener(schemeListener_.get());
}

}  // namespace engine
