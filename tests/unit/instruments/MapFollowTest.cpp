/*
 * Checks how the map rig finds and follows the tagged cars. The fixture places both cars and hands
 * the arrows to the component before the first frame. The tests then run past the one-second mark,
 * when the cars are looked up, change a key or a transform, and step one more frame to see the rig
 * react. Expected heights are the car's own height plus a fixed lift.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/render/MeshRenderer.h"
#include "instruments/MapFollow.h"

using namespace engine;

namespace {

class MapFollowTest : public ::testing::Test {
  protected:
    MapFollowTest() {
        car.setTag("Player");
        car.transform().setPosition({10.0f, 1.0f, -5.0f});
        car.transform().setEulerAngles({0.0f, 40.0f, 0.0f});
        opponent.setTag("AIcar");
        opponent.transform().setPosition({-3.0f, 0.5f, 7.0f});
        opponent.transform().setEulerAngles({0.0f, 200.0f, 0.0f});
        map.Arrow = &arrow;
        map.opponentArrow = &opponentArrow;
        rig.transform().setPosition({1.0f, 2.0f, 3.0f});
    }
    Vec3 rigAt() const { return rig.transform().position(); }

    // The world has to be declared first: members are initialised in declaration order, and the
    // objects below are created in its scene. The constructor body then finds them all in place.
    World world;
    GameObject& car = world.scene().createObject("Car");
    GameObject& opponent = world.scene().createObject("Opponent");
    GameObject& arrow = world.scene().createObject("Arrow");
    GameObject& opponentArrow = world.scene().createObject("OpponentArrow");
    GameObject& rig = world.scene().createObject("MapRig");
    MapFollow& map = rig.addComponent<MapFollow>();
};

TEST_F(MapFollowTest, StaysWhereTheScenePutItForASecondThenFollowsTheCar) {
    // 0.9 s and then 0.2 s more step over the one-second mark, so the same test sees the rig
    // before and after the lookup.
    world.runSeconds(0.9f);
    EXPECT_EQ(rigAt(), (Vec3{1.0f, 2.0f, 3.0f}));
    world.runSeconds(0.2f);
    EXPECT_EQ(map.FoundPlayer, 1);
    EXPECT_EQ(map.Player, &car);
    Vec3 p = rigAt();
    EXPECT_NEAR(p.x, 10.0f, 1e-4f);
    // The car stands at height 1 and the rig 80 above it, which gives 81. The arrow is only 3
    // above the car, at 4.
    EXPECT_NEAR(p.y, 81.0f, 1e-4f);
    EXPECT_NEAR(rig.transform().eulerAngles().y, 40.0f, 1e-3f);
    Vec3 a = arrow.transform().position();
    EXPECT_NEAR(a.y, 4.0f, 1e-4f);
    Vec3 e = arrow.transform().eulerAngles();
    EXPECT_NEAR(e.x, 90.0f, 1e-2f) << "lying flat";
    EXPECT_EQ(map.Opponent, nullptr) << "the opponent only when the scene asks";
}

TEST_F(MapFollowTest, TheSecondLayoutZoomsOutAndTheFirstBackIn) {
    world.runSeconds(1.1f);
    world.keys().setInt("tach", 1);
    world.frame(0.02f);
    // The second layout lifts the rig to 103 above the car: 1 + 103 = 104.
    EXPECT_NEAR(rigAt().y, 104.0f, 1e-4f);
    world.keys().setInt("tach", 0);
    world.frame(0.02f);
    EXPECT_NEAR(rigAt().y, 81.0f, 1e-4f);
}

TEST_F(MapFollowTest, ACarPitchingOnARampDoesNotTiltTheMap) {
    world.runSeconds(1.1f);
    // Pitch, heading and roll are all non-zero here, but only the heading of 40 degrees may reach
    // the rig.
    car.transform().setEulerAngles({-20.0f, 40.0f, 5.0f});
    world.frame(0.02f);
    Vec3 e = rig.transform().eulerAngles();
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
    EXPECT_NEAR(e.y, 40.0f, 1e-2f);
}

TEST_F(MapFollowTest, MarksTheOpponentWhenAsked) {
    // Set before time runs, so that the lookup at one second includes the opponent.
    map.opponentToo = true;
    world.runSeconds(1.1f);
    EXPECT_EQ(map.Opponent, &opponent);
    Vec3 a = opponentArrow.transform().position();
    EXPECT_NEAR(a.x, -3.0f, 1e-4f);
    // The opponent stands at 0.5 and its arrow 2.5 higher, at 3. The player's arrow uses a lift of
    // 3 instead.
    EXPECT_NEAR(a.y, 3.0f, 1e-4f);
    EXPECT_NEAR(opponentArrow.transform().eulerAngles().y, 200.0f, 1e-2f);
}

TEST(MapFollowAlone, WithoutAPlayersCarTheMapStays) {
    World world;
    GameObject& rig = world.scene().createObject("MapRig");
    rig.transform().setPosition({1.0f, 2.0f, 3.0f});
    auto& map = rig.addComponent<MapFollow>();
    map.opponentToo = true;
    world.runSeconds(2.0f);
    // FoundPlayer turns 1 although no car exists: it says that the lookup has been done, not that
    // it succeeded.
    EXPECT_EQ(map.FoundPlayer, 1);
    EXPECT_EQ(rig.transform().position(), (Vec3{1.0f, 2.0f, 3.0f}));
}

TEST_F(MapFollowTest, TheMarkedCarsLeaveTheMapCamerasLayersButPartsOnLayersOfTheirOwnStay) {
    map.opponentToo = true;
    GameObject& body = world.scene().createObject("Body", &car);
    GameObject& wheel = world.scene().createObject("Wheel", &body);
    GameObject& opponentBody = world.scene().createObject("OpponentBody", &opponent);
    GameObject& scenery = world.scene().createObject("Scenery");
    // This renderer sits on the car but already has a layer other than the default, so it must
    // keep it. The wheel is a grandchild of the car, which shows that the layer change reaches
    // down the whole tree, and the scenery hangs under neither car.
    auto& own = car.addComponent<MeshRenderer>();
    own.layer = 5;
    auto parts = std::array{&body.addComponent<MeshRenderer>(), &wheel.addComponent<MeshRenderer>(),
                            &opponentBody.addComponent<MeshRenderer>()};
    auto& ground = scenery.addComponent<MeshRenderer>();

    world.runSeconds(0.9f);
    EXPECT_EQ(parts[0]->layer, MeshRenderer::kDefaultLayer) << "not before the cars are found";
    world.runSeconds(0.2f);
    for (MeshRenderer* part : parts) EXPECT_EQ(part->layer, MapFollow::kMarkedCarLayer);
    EXPECT_EQ(own.layer, 5);
    EXPECT_EQ(ground.layer, MeshRenderer::kDefaultLayer);
}

}  // namespace
