/*
 * Gives scenery made in code its common parts: drawing without shadows, box colliders, fog with a
 * matching view distance, and a ring of fields round an area. The functions keep no state of their
 * own and work on the object or scene they are given. The fields are drawn through show and
 * vertexColoured, so they cast no shadow either.
 */
#include "scenes/prefabs/Scenery.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/core/render/RenderSettings.h"
#include "engine/physics/BoxCollider.h"

namespace {
constexpr float kFieldSize = 2400.0f;
constexpr float kFieldCell = 50.0f;
constexpr float kFieldDrop = 0.05f;
constexpr engine::Color kFieldLight{0.36f, 0.46f, 0.28f, 1.0f};
constexpr engine::Color kFieldDark{0.33f, 0.43f, 0.26f, 1.0f};
}  // namespace

namespace scenery {

engine::MeshRenderer& show(engine::GameObject& o, engine::MeshPtr mesh,
                           engine::MaterialPtr material) {
    auto& r = o.addComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    r.castShadows = false;
    return r;
}

engine::MaterialPtr vertexColoured(const std::string& name) {
    return engine::makeMaterial(name, engine::Color::white());
}

void addSolids(engine::GameObject& o, const std::vector<SolidBox>& solids) {
    for (const SolidBox& s : solids) {
        auto& box = o.addComponent<engine::BoxCollider>();
        box.center = s.centre;
        box.size = s.size;
    }
}

void addHaze(engine::Scene& scene, float fogStart, float fogEnd, float viewDistance) {
    engine::Fog& fog = engine::renderSettings(scene.world()).fog;
    fog.enabled = true;
    fog.start = fogStart;
    fog.end = fogEnd;
    for (engine::Component* c : scene.components()) {
        auto* camera = dynamic_cast<engine::Camera*>(c);
        // Only cameras present now and tagged MainCamera are changed; others keep their own far
        // clip.
        if (camera && camera->gameObject().compareTag("MainCamera")) camera->farClip = viewDistance;
    }
}

void addFieldsAround(engine::Scene& scene, engine::GameObject& parent, GroundArea area) {
    constexpr float far = kFieldSize / 2;
    auto material = vertexColoured("Fields");
    // South and north strips take the full width and the other two fit between them, so corners
    // are laid once. The area must lie within 1200 m of the origin on each side, or a strip gets a
    // negative size. An area from -100 to 100 leaves a south strip 2400 by 1100 m, centred at z =
    // -650.
    for (GroundArea s :
         {GroundArea{-far, -far, far, area.south}, GroundArea{-far, area.north, far, far},
          GroundArea{-far, area.south, area.west, area.north},
          GroundArea{area.east, area.south, far, area.north}}) {
        engine::GameObject& field = scene.createObject("Fields", &parent);
        field.transform().setPosition(
            {(s.west + s.east) / 2, -kFieldDrop, (s.south + s.north) / 2});
        const float w = s.east - s.west, d = s.north - s.south;
        // A strip narrower than one cell still gets one; otherwise cells stretch a little, as 1130
        // m makes 22 cells.
        const int cx = std::max(1, static_cast<int>(w / kFieldCell));
        const int cz = std::max(1, static_cast<int>(d / kFieldCell));
        show(field, engine::makeMesh(engine::shapes::grid(w, d, cx, cz, kFieldLight, kFieldDark)),
             material)
            .isStatic = true;
    }
}

}  // namespace scenery
