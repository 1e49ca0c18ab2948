/*
 * Moves the map rig and its arrows along with the cars. start launches a one-time look-up that
 * waits, finds the cars by tag and moves their parts to the marker layer; from then on update
 * copies position and yaw from the cars each frame. Until FoundPlayer is 1 and Player is set,
 * update leaves everything where it is.
 */
#include "instruments/MapFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Scene.h"
#include "engine/core/render/MeshRenderer.h"
#include "state/Keys.h"

void MapFollow::start() {
    startSequence(findCars());
}

engine::Sequence MapFollow::findCars() {
    co_await engine::WaitSeconds{kLookUpDelay};
    Player = gameObject().scene().findWithTag("Player");
    if (opponentToo) Opponent = gameObject().scene().findWithTag("AIcar");
    FoundPlayer = 1;
    markForMap(Player);
    // The opponent's parts change layer only if an arrow can stand in for them; without one the
    // car would vanish from the map.
    if (opponentToo && opponentArrow) markForMap(Opponent);
}

// Parts a scene put on a layer of their own keep it.
void MapFollow::markForMap(engine::GameObject* car) {
    if (!car) return;
    for (auto* part : car->getComponents<engine::MeshRenderer>())
        if (part->layer == engine::MeshRenderer::kDefaultLayer) part->layer = kMarkedCarLayer;
    for (engine::GameObject* child : car->children()) markForMap(child);
}

void MapFollow::update() {
    if (FoundPlayer != 1 || !Player) return;
    float height = keys().getInt(keys::tach) != 0 ? kZoomedOutHeight : kHeight;
    const engine::Transform& car = Player->transform();
    transform().setPosition(car.position() + engine::Vec3{0.0f, height, 0.0f});
    // Only the yaw is copied, so a car pitching on a slope does not tilt the map.
    transform().setEulerAngles({0.0f, car.eulerAngles().y, 0.0f});
    if (Arrow) placeArrow(*Arrow, *Player, kPlayerArrowHeight);
    if (opponentToo && Opponent && opponentArrow)
        placeArrow(*opponentArrow, *Opponent, kOpponentArrowHeight);
}

void MapFollow::placeArrow(engine::GameObject& arrow, const engine::GameObject& car, float height) {
    const engine::Transform& t = car.transform();
    arrow.transform().setPosition(t.position() + engine::Vec3{0.0f, height, 0.0f});
    arrow.transform().setEulerAngles({kArrowPitch, t.eulerAngles().y, 0.0f});
}
