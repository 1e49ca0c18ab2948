#include "scenes/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ui/RectTransform.h"

namespace uibuild {

engine::GameObject& widget(engine::Scene& scene, engine::GameObject& parent,
                           const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size) {
    engine::GameObject& o = scene.createObject(name, &parent);
    o.addComponent<engine::RectTransform>().place(anchor, position, size);
    return o;
}

}  // namespace uibuild
