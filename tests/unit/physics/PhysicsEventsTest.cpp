/*
 * Checks which trigger and collision events the physics reports, to whom and in what order, and
 * what raycasts hit. Objects that carry an event log append to one journal shared by the whole
 * test, so the tests can compare the order of events across objects as well as their number. The
 * pattern is to build a scene, advance it by fixed steps and read the journal. The raycast tests
 * need at least one step first, because the scene starts only then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using namespace physics_test;

namespace {

// Writes every physics event its object receives, as "<kind>:<other object's tag>".
class EventLog : public Component {
  public:
    // The journal is held by reference, not copied: all logs of a test write into the same list,
    // which is what makes the order between objects visible.
    explicit EventLog(std::vector<std::string>& journal) : journal_(journal) {}
    void onTriggerEnter(GameObject& other) override { note("enter", other); }
    void onTriggerExit(GameObject& other) override { note("exit", other); }
    void onCollisionEnter(const Collision& c) override {
        note("hit", *c.other);
        lastNormal = c.normal;
    }
    // Overwritten by each new collision, so it holds the normal of the latest one.
    Vec3 lastNormal;

  private:
    // The entry begins with the receiver's own name, as in "Gate enter:Player", because one
    // journal mixes the events of several objects.
    void note(const char* kind, GameObject& other) {
        journal_.push_back(gameObject().name() + " " + kind + ":" + other.tag());
    }
    std::vector<std::string>& journal_;
};

class PhysicsEventsTest : public PhysicsFixture {
  protected:
    // Every zone gets the tag "Checkpoint" whatever its name, so the other side's entries read
    // "enter:Checkpoint" even for a zone called "Gate".
    GameObject& addTrigger(const char* name, Vec3 at, Vec3 size) {
        GameObject& zone = world.scene().createObject(name);
        zone.setTag("Checkpoint");
        zone.transform().setPosition(at);
        auto& box = zone.addComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        zone.addComponent<EventLog>(journal);
        return zone;
    }
    // A ball with no gravity gliding along +X.
    GameObject& addGlider(Vec3 at, float speed) {
        GameObject& ball = world.scene().createObject("Ball");
        ball.setTag("Player");
        ball.transform().setPosition(at);
        ball.addComponent<SphereCollider>().radius = 0.5f;
        auto& body = ball.addComponent<RigidBody>();
        body.useGravity = false;
        body.setVelocity({speed, 0, 0});
        ball.addComponent<EventLog>(journal);
        return ball;
    }
    // Matches whole entries only, so the receiver's name, the kind and the tag must all agree.
    int count(const std::string& line) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), line));
    }
    std::vector<std::string> journal;
};

TEST_F(PhysicsEventsTest, TriggerReportsOneEnterPerEntryAndAnExitToBothObjects) {
    // The gate reaches 1 m either side of the origin and the ball has a radius of 0.5 m, so they
    // overlap while the ball's centre is between x = -1.5 and 1.5.
    addTrigger("Gate", {0, 0, 0}, {2, 2, 2});
    GameObject& ball = addGlider({-3, 0, 0}, 5.0f);
    steps(60);  // crosses the 3 m wide overlap region over many steps
    EXPECT_EQ(journal, (std::vector<std::string>{"Gate enter:Player", "Ball enter:Checkpoint",
                                                 "Gate exit:Player", "Ball exit:Checkpoint"}));
    // Back through it: a second entry is a second enter.
    ball.getComponent<RigidBody>()->setVelocity({-5, 0, 0});
    steps(80);
    EXPECT_EQ(count("Gate enter:Player"), 2);
    EXPECT_EQ(count("Gate exit:Player"), 2);
    EXPECT_GT(ball.transform().position().x, -10.0f) << "not slowed: triggers push nothing";
    // Beyond x = -1.5 the ball has left the gate on the side it first came from, so the second
    // exit is due.
    EXPECT_LT(ball.transform().position().x, -2.0f);
}

TEST_F(PhysicsEventsTest, FastBodyThroughAThinTriggerStillEntersOnce) {
    // Ball and trigger overlap along 0.6 + 2 * 0.5 = 1.6 m, which takes about 0.0165 s at 97 m/s.
    // Comparing positions only at the ends of steps can miss that whenever a step is longer.
    addTrigger("Line", {0, 0, 0}, {0.6f, 4, 4});
    addGlider({-5, 0, 0}, 97.0f);  // 350 km/h
    steps(10);
    EXPECT_EQ(count("Line enter:Player"), 1);
    EXPECT_EQ(count("Line exit:Player"), 1);
}

TEST_F(PhysicsEventsTest, TriggerIgnoresScenery) {
    // The zone spans y = -1.5 to 2.5, so it contains the whole wall and cuts through the ground's
    // surface at y = 0. Both overlap it from the start, yet neither may be reported.
    addTrigger("Zone", {0, 0.5f, 0}, {4, 4, 4});
    addGround();
    addBox("Wall", {0, 0.5f, 0}, {1, 1, 1}, 0.0f);
    steps(10);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsEventsTest, CollisionEnterNamesTheOtherObjectOnceWhileTheyTouch) {
    GameObject& ground = addGround();
    ground.addComponent<EventLog>(journal);
    GameObject& crate = addBox("Crate", {0, 2, 0}, {1, 1, 1}, 5.0f);
    crate.setTag("Crate");
    auto& log = crate.addComponent<EventLog>(journal);
    // The crate's underside starts 1.5 m up. The steps after the landing matter as much as the
    // fall: lasting contact must add no further entries.
    steps(150);  // falls, lands, rests
    // The ground registered first, so it hears first.
    EXPECT_EQ(journal, (std::vector<std::string>{"Ground hit:Crate", "Crate hit:Ground"}));
    EXPECT_NEAR(log.lastNormal.y, 1.0f, 1e-3f) << "points away from the ground";
}

TEST_F(PhysicsEventsTest, CarEnteringATriggerIsReportedByItsBodyObjectsTag) {
    addGround();
    addTrigger("Checkpoint", {0, 1, 10}, {6, 2, 1});
    TestCar car = addCar({0, 0.6f, 0});
    // The log sits on the car's body object, and the checkpoint's entry must carry that object's
    // tag.
    car.object->addComponent<EventLog>(journal);
    // The car starts at y = 0.6 and gets these steps without motor torque before it is driven off.
    steps(20);
    car.setMotor(500.0f);
    steps(200);
    EXPECT_EQ(count("Checkpoint enter:Player"), 1);
    EXPECT_EQ(count("Car enter:Checkpoint"), 1);
    EXPECT_EQ(count("Checkpoint exit:Player"), 1);
}

// Both zones fill the same space, so the ball enters them in the same step and only the order of
// registration can separate them. Each entry writes two lines, the zone's and then the ball's,
// which puts the zones at indices 0 and 2.
TEST_F(PhysicsEventsTest, EventsOfOneStepComeInRegistrationOrder) {
    addTrigger("First", {0, 0, 0}, {2, 2, 2});
    addTrigger("Second", {0, 0, 0}, {2, 2, 2});
    addGlider({-2, 0, 0}, 5.0f);
    steps(10);
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(journal[0], "First enter:Player");
    EXPECT_EQ(journal[2], "Second enter:Player");
}

TEST_F(PhysicsEventsTest, DisabledTriggerEndsSilentlyAndReportsAgainWhenBack) {
    GameObject& gate = addTrigger("Gate", {0, 0, 0}, {4, 4, 4});
    // The ball overlaps the gate from the start and creeps at 1 m/s, so it is still inside when
    // the gate returns. The second enter comes from the reactivation alone.
    addGlider({-2, 0, 0}, 1.0f);
    steps(30);
    ASSERT_EQ(count("Gate enter:Player"), 1);
    gate.setActive(false);
    steps(5);
    gate.setActive(true);
    steps(5);
    EXPECT_EQ(count("Gate enter:Player"), 2);
    EXPECT_EQ(count("Gate exit:Player"), 0);
}

TEST_F(PhysicsEventsTest, RaycastHitsSolidsAndPassesThroughTriggers) {
    addGround();
    // The zone fills y = 1 to 3 right above the box, so the first ray has to cross it before it
    // reaches the box.
    addTrigger("Zone", {0, 2, 0}, {4, 2, 4});
    GameObject& box = addBox("Box", {0, 0.5f, 0}, {1, 1, 1}, 0.0f);
    steps(1);  // the scene starts
    RaycastHit hit;
    // The direction is deliberately not of unit length. The distance still comes out as 10 - 1 = 9
    // m, so it is measured in metres and not in multiples of the direction.
    ASSERT_TRUE(physics.raycast({0, 10, 0}, {0, -3, 0}, 20.0f, hit));
    EXPECT_EQ(hit.object, &box);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    // At x = 3 the ray misses both the zone and the box and meets the ground at y = 0.
    ASSERT_TRUE(physics.raycast({3, 10, 0}, {0, -1, 0}, 20.0f, hit));
    EXPECT_EQ(hit.object, world.scene().find("Ground"));
    EXPECT_NEAR(hit.distance, 10.0f, 1e-3f);
    EXPECT_FALSE(physics.raycast({3, 10, 0}, {0, -1, 0}, 5.0f, hit)) << "beyond its reach";
    EXPECT_FALSE(physics.raycast({3, 10, 0}, {0, 1, 0}, 100.0f, hit));
}

// A camera behind its car looks for walls, not for the car it follows.
TEST_F(PhysicsEventsTest, ARaycastCanPassThroughOneBody) {
    addGround();
    GameObject& car = addBox("Car", {0, 0.5f, 0}, {2, 1, 4}, 1000.0f);
    GameObject& other = addBox("Other", {0, 0.5f, 6}, {2, 1, 4}, 1000.0f);
    GameObject& wall = addBox("Wall", {0, 2, -5}, {10, 4, 1}, 0.0f);
    steps(1);
    const RigidBody* body = car.getComponent<RigidBody>();
    RaycastHit hit;
    // The ray starts at the car's centre. The wall is 1 m thick around z = -5, so its near face is
    // 4.5 m away.
    ASSERT_TRUE(physics.raycast({0, 0.5f, 0}, {0, 0, -1}, 20.0f, hit, body));
    EXPECT_EQ(hit.object, &wall);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    ASSERT_TRUE(physics.raycast({0, 0.5f, 0}, {0, 0, 1}, 20.0f, hit, body));
    EXPECT_EQ(hit.object, &other) << "only the one body is passed through";
    ASSERT_TRUE(physics.raycast({0, 5, 0}, {0, -1, 0}, 20.0f, hit, body));
    EXPECT_EQ(hit.object, world.scene().find("Ground"));
    ASSERT_TRUE(physics.raycast({0, 5, 0}, {0, -1, 0}, 20.0f, hit));
    EXPECT_EQ(hit.object, &car) << "without it, the body is hit";
}

// A chase camera keeps clear of walls but looks through cars, its own and the others.
TEST_F(PhysicsEventsTest, ARaycastOfTheSceneryPassesThroughWhatTheSimulationMoves) {
    addGround();
    addBox("Car", {0, 0.5f, 0}, {2, 1, 4}, 1000.0f);
    GameObject& other = addBox("Other", {0, 0.5f, 6}, {2, 1, 4}, 1000.0f);
    GameObject& gate = addBox("Gate", {0, 0.5f, 12}, {4, 1, 1}, 1000.0f);
    // Set before the first step, so the gate has been kinematic for as long as the scene has run.
    gate.getComponent<RigidBody>()->isKinematic = true;
    GameObject& wall = addBox("Wall", {0, 2, 20}, {10, 4, 1}, 0.0f);
    steps(1);
    RaycastHit hit;
    // This ray starts inside the first car and names no body to pass through, yet it reports the
    // next car: a box is not hit from within.
    ASSERT_TRUE(physics.raycast({0, 0.5f, 0}, {0, 0, 1}, 30.0f, hit));
    EXPECT_EQ(hit.object, &other) << "a plain ray stops at the car ahead";
    ASSERT_TRUE(physics.raycastScenery({0, 0.5f, 0}, {0, 0, 1}, 30.0f, hit));
    EXPECT_EQ(hit.object, &gate) << "a kinematic body stands still unless moved: scenery";
    // The gate is 1 m deep around z = 12, which puts its near face at 11.5.
    EXPECT_NEAR(hit.distance, 11.5f, 1e-3f);
    gate.setActive(false);
    ASSERT_TRUE(physics.raycastScenery({0, 0.5f, 0}, {0, 0, 1}, 30.0f, hit));
    EXPECT_EQ(hit.object, &wall);
    ASSERT_TRUE(physics.raycastScenery({0, 5, 6}, {0, -1, 0}, 20.0f, hit));
    EXPECT_EQ(hit.object, world.scene().find("Ground")) << "down through the other car";
}

TEST_F(PhysicsEventsTest, RaycastNamesEachMergedSceneryBox) {
    std::vector<GameObject*> boxes;
    // Blocks stand 3 m apart and each is 0.1 m taller than the last, so a hit credited to the
    // wrong block would also show in its height.
    for (int i = 0; i < 20; ++i)
        boxes.push_back(&addBox("Block", {i * 3.0f, 0, 0}, {1, 1 + 0.1f * i, 1}, 0.0f));
    steps(1);
    RaycastHit hit;
    // x = 21 is block 7, which is 1.7 m tall and centred on y = 0, so its top is at 0.85.
    ASSERT_TRUE(physics.raycast({21, 10, 0}, {0, -1, 0}, 20.0f, hit));
    EXPECT_EQ(hit.object, boxes[7]);
    EXPECT_NEAR(hit.point.y, (1 + 0.7f) / 2, 1e-3f);
    boxes[7]->setActive(false);
    // There is no ground in this scene, so with its block switched off the ray finds nothing at
    // all. The neighbour must still answer under its own name.
    EXPECT_FALSE(physics.raycast({21, 10, 0}, {0, -1, 0}, 20.0f, hit));
    ASSERT_TRUE(physics.raycast({24, 10, 0}, {0, -1, 0}, 20.0f, hit));
    EXPECT_EQ(hit.object, boxes[8]);
}

}  // namespace
