/*
 * Assembles catalogue cars to be looked at, with model, paint and plates but no drive model, and
 * gathers one of each under a node whose CarSelection chooses among them.
 */
#include "scenes/prefabs/CarLineup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "menus/CarSelection.h"
#include "scenes/prefabs/CarModels.h"
#include "state/Catalogue.h"
#include "vehicle/CarColor.h"
#include "vehicle/NumberPlate.h"

using engine::GameObject;

GameObject& buildDisplayCar(engine::Scene& scene, int carIndex, GameObject* parent) {
    GameObject& car = scene.createObject("Car" + std::to_string(carIndex), parent);
    CarModel parts = buildCarModel(car, carIndex);
    // Each plate text gets its own NumberPlate, so front and rear are filled separately.
    for (engine::TextMesh* plate : parts.plates)
        plate->gameObject().addComponent<NumberPlate>().PlateText = plate;
    auto& paint = car.addComponent<CarColor>();
    paint.CurrentCar = carIndex;
    paint.Paint = parts.paint;
    return car;
}

CarSelection& buildCarLineup(engine::Scene& scene, bool ai, bool garage) {
    GameObject& node = scene.createObject(ai ? "OpponentCars" : "PlayerCars");
    // The cars are in place before CarSelection joins the node.
    for (int n = 0; n < kCarCount; ++n) buildDisplayCar(scene, n, &node);
    auto& selection = node.addComponent<CarSelection>();
    selection.AI = ai;
    selection.Garage = garage;
    return selection;
}
