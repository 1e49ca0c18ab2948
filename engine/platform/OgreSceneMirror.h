#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/render/RenderRegistry.h"
#include "engine/platform/OgreStaticBatch.h"

namespace Ogre {
class SceneManager;
class SceneNode;
}  // namespace Ogre
namespace engine {
class RenderComponent;
class Transform;
class World;
}  // namespace engine

namespace engine {

class OgreLabelFont;
class OgreLightBudget;
class OgreMaterials;
class OgreMeshCache;
class OgreParticleLook;
class OgreViews;

// What the mirror's records draw with.
struct MirrorTools {
    Ogre::SceneManager& scene;
    OgreMeshCache& meshes;
    OgreMaterials& materials;
    OgreViews& views;
    OgreLabelFont& font;
    OgreParticleLook& particles;
    OgreLightBudget& lights;
};

// What OGRE holds for one render component. It lives as long as the component does.
class MirrorRecord {
  public:
    virtual ~MirrorRecord() = default;
    // Brings the OGRE side in line with the component: hidden while the component is disabled.
    virtual void sync() = 0;
};

// Places an OGRE node where an engine object is, touching the node only when the object has
// moved, so OGRE updates only what moved.
class NodePlacement {
  public:
    void place(Ogre::SceneNode& node, const engine::Transform& transform);

  private:
    engine::Vec3 position_, scale_;
    engine::Quat rotation_;
    bool placed_ = false;
};

// Keeps OGRE's scene in line with the engine's: the world's render registry tells it which
// render components are enabled, disabled or destroyed, and it makes, shows, hides and drops
// their OGRE objects. Each frame it updates only the records of enabled components that can
// move; static scenery goes to the batch, which is built again only when its members change.
class OgreSceneMirror : public engine::RenderListener {
  public:
    explicit OgreSceneMirror(MirrorTools tools);
    ~OgreSceneMirror();
    OgreSceneMirror(const OgreSceneMirror&) = delete;
    OgreSceneMirror& operator=(const OgreSceneMirror&) = delete;

    void sync(engine::World& world);
    // Drops everything (the scene is about to go).
    void clear();
    // Render components it holds something for, drawn or hidden.
    size_t recordCount() const { return entries_.size(); }
    // Records brought up to date each frame.
    size_t movingCount() const { return moving_.size(); }

    void renderEnabled(engine::RenderComponent& component) override;
    void renderDisabled(engine::RenderComponent& component) override;
    void renderDestroyed(engine::RenderComponent& component) override;
    void renderChanged(engine::RenderComponent& component) override;
    void registryClosed() override;

  private:
    struct Entry {
        std::unique_ptr<MirrorRecord> record;  // none for members of the static batch
        bool live = false;                     // enabled, as the registry last said
        bool moving = false;                   // among the records updated each frame
        bool batched = false;
    };
    void listenTo(engine::World& world);
    void applyPending();
    void show(engine::RenderComponent& component, Entry& entry);
    void hide(engine::RenderComponent& component, Entry& entry);
    std::unique_ptr<MirrorRecord> makeRecord(engine::RenderComponent& component);

    MirrorTools tools_;
    engine::RenderRegistry* registry_ = nullptr;
    std::unordered_map<engine::RenderComponent*, Entry> entries_;
    std::vector<engine::RenderComponent*> pending_;  // enabled or disabled since the last sync
    std::vector<MirrorRecord*> moving_;
    OgreStaticBatch statics_;
    unsigned cameraSerial_ = 0;  // cameras of equal depth draw in the order they appeared
};

}  // namespace engine
