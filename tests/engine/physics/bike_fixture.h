#pragma once
// A bike-like scene: a body on two wheel colliders, facing world +x like the ride's bikes.
#include <cmath>

#include "engine/physics/wheel_collider.h"
#include "physics_fixture.h"

namespace ks::test {

struct Bike {
    Object* root = nullptr;
    Rigidbody* body = nullptr;
    WheelCollider* front = nullptr;
    WheelCollider* rear = nullptr;

    /// Speed along the heading, m/s.
    float speed() const { return glm::dot(body->velocity(), root->transform().forward()); }
    /// What a wheel rolling at the bike's speed reads, rpm.
    float rollingRpm() const { return speed() / (6.28318531f * front->radius) * 60.0f; }
};

constexpr float kBikeMass = 200.0f;
constexpr float kWheelHeight = -0.3f; // wheel origins below the body's origin

/// Builds the bike at `at` (body origin); wheels are added at run time as the game does.
inline Bike makeBike(World& world, Vec3 at) {
    Bike b;
    b.root = &world.create("mopo");
    b.root->transform().setPosition(at);
    b.root->transform().setEulerAngles({0, 90, 0});
    b.root->addComponent<BoxCollider>().size = {0.4f, 0.3f, 1.2f};
    b.body = &b.root->addComponent<Rigidbody>();
    b.body->mass = kBikeMass;
    b.body->constraints = FreezeRotationX | FreezeRotationY;
    b.body->setCenterOfMass({0, 0, 0});
    auto wheel = [&](const char* name, float z) {
        Object& o = world.create(name, &b.root->transform());
        o.transform().setLocalPosition({0, kWheelHeight, z});
        auto& w = o.addComponent<WheelCollider>();
        w.radius = 0.3f;
        w.suspensionDistance = 0.2f;
        w.suspensionSpring = {35000.0f, 5000.0f, 0.5f};
        return &w;
    };
    b.front = wheel("WheelFrontWheelCollider", 0.7f);
    b.rear = wheel("WheelBackWheelCollider", -0.7f);
    return b;
}

/// Where the body rests: each wheel's spring carries half the weight above its rest point.
inline float restingHeight(const Bike& b) {
    const WheelCollider& w = *b.front;
    float compression = w.suspensionSpring.targetPosition * w.suspensionDistance +
                        kBikeMass * 9.81f / 2.0f / w.suspensionSpring.spring;
    return w.suspensionDistance + w.radius - compression - kWheelHeight;
}

} // namespace ks::test
