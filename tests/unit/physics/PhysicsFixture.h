/*
 * Builds small physics worlds for tests. A scene holds a world with physics installed, furnishes
 * it with ground, boxes or a four-wheeled car, and advances it in fixed steps. The car comes back
 * as plain pointers to objects in that world, so it must not be used after the scene is gone. The
 * gtest fixture inherits the scene, which gives each test a fresh world and lets it call the
 * helpers directly.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

namespace physics_test {

using namespace engine;

// A 1500 kg car: a box body and four wheels at the corners (0, 1 front; 2, 3 rear).
struct TestCar {
    GameObject* object = nullptr;
    RigidBody* body = nullptr;
    std::array<WheelCollider*, 4> wheels{};

    Vec3 position() const { return object->transform().position(); }
    // Projects the velocity onto the car's nose direction, so rolling backwards is negative and a
    // pure sideways slide counts as zero.
    float forwardSpeed() const { return dot(body->velocity(), object->transform().forward()); }
    void setMotor(float torque) {
        for (WheelCollider* w : wheels) w->motorTorque = torque;
    }
    void setBrake(float torque) {
        for (WheelCollider* w : wheels) w->brakeTorque = torque;
    }
};

// A world with physics and helpers to furnish it.
struct PhysicsScene {
    PhysicsScene() : physics(PhysicsWorld::install(world)) { world.log().setEcho(false); }

    GameObject& addGround(Vec3 at = Vec3::zero()) {
        GameObject& ground = world.scene().createObject("Ground");
        ground.setTag("Ground");
        ground.transform().setPosition(at);
        ground.addComponent<PlaneCollider>();
        return ground;
    }

    GameObject& addBox(const char* name, Vec3 at, Vec3 size, float mass) {
        GameObject& box = world.scene().createObject(name);
        box.transform().setPosition(at);
        box.addComponent<BoxCollider>().size = size;
        // A mass of zero or less gives a box with a collider but no rigid body.
        if (mass > 0.0f) box.addComponent<RigidBody>().mass = mass;
        return box;
    }

    // The body's underside is 0.25 m above the wheel tops; the car starts just above the
    // ground and settles onto its springs.
    TestCar addCar(Vec3 at, float yawDegrees = 0.0f) {
        TestCar car;
        car.object = &world.scene().createObject("Car");
        car.object->setTag("Player");
        car.object->transform().setPosition(at);
        car.object->transform().setRotation(Quat::euler(0, yawDegrees, 0));
        car.body = &car.object->addComponent<RigidBody>();
        car.body->mass = 1500.0f;
        auto& shell = car.object->addComponent<BoxCollider>();
        shell.size = {1.8f, 0.6f, 4.2f};
        // Half the 0.6 m height below a centre at 0.55 m puts the underside at 0.25 m.
        shell.center = {0, 0.55f, 0};
        const std::array<Vec3, 4> corners{Vec3{-0.8f, 0, 1.35f}, Vec3{0.8f, 0, 1.35f},
                                          Vec3{-0.8f, 0, -1.35f}, Vec3{0.8f, 0, -1.35f}};
        for (size_t i = 0; i < corners.size(); ++i) {
            // Wheels are children placed in local coordinates, so the car's position and yaw carry
            // them along.
            GameObject& w = world.scene().createObject("Wheel" + std::to_string(i), car.object);
            w.transform().setLocalPosition(corners[i]);
            car.wheels[i] = &w.addComponent<WheelCollider>();
        }
        return car;
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) world.frame(Time::kFixedStep);
    }

    // Must stay declared before physics: members are initialised in declaration order, and
    // install() needs a constructed world.
    World world;
    PhysicsWorld& physics;
};

class PhysicsFixture : public ::testing::Test, public PhysicsScene {};

}  // namespace physics_test
