#include "scenes/prefabs/ShowCar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/Light.h"
#include "scenes/prefabs/CarLineup.h"
#include "vehicle/CarComponents.h"

using engine::GameObject;

namespace {

engine::Transform* transformOf(GameObject* object) {
    return object ? &object->transform() : nullptr;
}

// The running lamps and the brake lamps blink, the steering wheel and the front wheels swing.
void animate(GameObject& model) {
    auto& show = model.addComponent<CarComponents>();
    show.frontLightEffects = model.findChild("Lamps/DayTimeOn");
    show.brakeEffects = model.findChild("Lamps/BrakeOn");
    show.steeringWheel = transformOf(model.findChild("SteeringWheel"));
    show.wheel_FL = transformOf(model.findChild("WheelMesh0"));
    show.wheel_FR = transformOf(model.findChild("WheelMesh1"));
}

// Nothing under the floor is lit by the reflection's lamps: its glow is its covers alone.
void darkenLamps(GameObject& object) {
    for (engine::Light* light : object.getComponents<engine::Light>()) light->setEnabled(false);
    for (GameObject* child : object.children()) darkenLamps(*child);
}

// The floor mirrors the car's shape and lamps; what it would show of the cabin, the plates and
// the brakes is too dark and small to see, and not drawing it keeps the show room quick.
void dropHiddenDetail(GameObject& reflection) {
    for (GameObject* part : reflection.children()) {
        const std::string& name = part->name();
        if (name == "SteeringWheel" || name == "Mirror" || name == "Sticker" ||
            name.starts_with("Plate") || name.starts_with("Caliper"))
            part->setActive(false);
        for (const char* hub : {"Rim", "BrakeDisc"})
            if (GameObject* inner = part->findChild(hub)) inner->setActive(false);
    }
}

}  // namespace

GameObject& buildShowCar(engine::Scene& scene, int carIndex) {
    GameObject& car = scene.createObject("ShowCar" + std::to_string(carIndex));
    GameObject& model = buildDisplayCar(scene, carIndex, &car);
    model.setName("Model");
    animate(model);

    // Mirrored in the floor plane through the car's feet.
    GameObject& reflection = buildDisplayCar(scene, carIndex, &car);
    reflection.setName("Reflection");
    reflection.transform().setLocalScale({1.0f, -1.0f, 1.0f});
    animate(reflection);
    darkenLamps(reflection);
    dropHiddenDetail(reflection);
    return car;
}
