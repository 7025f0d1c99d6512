// Physics: one fixed step of a ride-like world (a bike on two wheel colliders, a 1,200 m road of
// box colliders, 30 props and 10 kinematic cars), through the engine and through bare Bullet calls doing
// the same work: the same bike, driven by its rear wheel, on the same road. Near the road's far end each
// bike is put back a lap, as it is, so every timed step is one of a bike on the road; a bike that leaves
// the road ends the benchmark with an error, since its steps would no longer compare.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

using namespace ks;

namespace {

constexpr int kRoadPieces = 60;
constexpr float kPieceLength = 20.0f; // 60 x 20 m = 1,200 m
constexpr int kProps = 30;
constexpr int kCars = 10;
constexpr float kCarStep = 0.3f; // metres per step (15 m/s)
constexpr float kBikeMass = 200.0f;
constexpr int kSettleSteps = 300;
constexpr float kMotorTorque = 60.0f; // newton metres on the rear wheel
constexpr float kWheelRadius = 0.3f;
/// The rear wheel drives below this speed, m/s, so both bikes ride on at about the same pace.
constexpr float kTopSpeed = 20.0f;
/// A bike this near the road's end goes back by a lap, keeping its speed and pose.
constexpr float kLapEnd = kRoadPieces * kPieceLength - 50.0f;
constexpr float kLap = kLapEnd - 50.0f;

float pieceX(int i) {
    return (static_cast<float>(i) + 0.5f) * kPieceLength;
}
float propX(int i) {
    return 30.0f + 38.0f * static_cast<float>(i);
}
float carX(int i) {
    return 50.0f + 110.0f * static_cast<float>(i);
}
/// Cars run in their own lane and wrap round at the road's end.
float nextCarX(float x) {
    x += kCarStep;
    return x > kRoadPieces * kPieceLength - 10.0f ? 10.0f : x;
}

/// Where a bike's body may be while it rides on the road: over it, wheels down, not fallen through.
bool onRoad(float x, float y, float z) {
    return x >= 0.0f && x <= kRoadPieces * kPieceLength && std::fabs(z) < 6.0f && y > 0.2f && y < 2.0f;
}

std::string placeText(float x, float y, float z) {
    return std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z);
}

/// Times fixed steps of a ride; skips with an error when the bike leaves the road.
template <class Ride> void timeSteps(benchmark::State& state) {
    Ride ride;
    std::int64_t steps = 0;
    for (auto _ : state) {
        ride.step();
        ++steps;
        if (!ride.bikeOnRoad()) {
            std::string why = "the bike left the road at timed step " + std::to_string(steps) + " (at " +
                              ride.where() + ")";
            state.SkipWithError(why.c_str());
            break;
        }
    }
    state.counters["laps"] = ride.laps;
}

// ---- through the engine -------------------------------------------------------------------------

struct EngineRide {
    World world;
    PhysicsWorld& physics = world.addSystem(std::make_unique<PhysicsWorld>());
    std::vector<Transform*> cars;
    WheelCollider* rear = nullptr;
    Transform* bike = nullptr;
    Rigidbody* bikeBody = nullptr;
    int laps = 0;

    EngineRide() {
        for (int i = 0; i < kRoadPieces; ++i) {
            Object& piece = world.create("road");
            piece.transform().setPosition({pieceX(i), -0.5f, 0});
            piece.addComponent<BoxCollider>().size = {kPieceLength, 1, 12};
        }
        for (int i = 0; i < kProps; ++i) {
            Object& prop = world.create("prop");
            prop.transform().setPosition({propX(i), 0.5f, -4});
            prop.addComponent<BoxCollider>();
            prop.addComponent<Rigidbody>().mass = 20.0f;
        }
        for (int i = 0; i < kCars; ++i) {
            Object& car = world.create("car");
            car.transform().setPosition({carX(i), 0.8f, 4});
            car.addComponent<BoxCollider>().size = {4, 1.5f, 2};
            car.addComponent<Rigidbody>().isKinematic = true;
            cars.push_back(&car.transform());
        }
        Object& bikeObject = world.create("mopo");
        bike = &bikeObject.transform();
        bike->setPosition({5, 0.8f, 0});
        bike->setEulerAngles({0, 90, 0});
        bikeObject.addComponent<BoxCollider>().size = {0.4f, 0.3f, 1.2f};
        auto& body = bikeObject.addComponent<Rigidbody>();
        bikeBody = &body;
        body.mass = kBikeMass;
        body.constraints = FreezeRotationX | FreezeRotationY;
        for (float z : {0.7f, -0.7f}) {
            Object& o = world.create("wheel", bike);
            o.transform().setLocalPosition({0, -0.3f, z});
            auto& w = o.addComponent<WheelCollider>();
            w.radius = kWheelRadius;
            w.suspensionDistance = 0.2f;
            w.suspensionSpring = {35000.0f, 5000.0f, 0.5f};
            rear = &w;
        }
        rear->motorTorque = kMotorTorque;
        for (int i = 0; i < kSettleSteps; ++i)
            step();
    }
    /// The physics world's part of a fixed step (the frame loop's hooks are not physics).
    void step() {
        for (Transform* car : cars)
            car->setPosition({nextCarX(car->position().x), 0.8f, 4});
        if (bike->position().x > kLapEnd) {
            bike->setPosition(bike->position() - Vec3(kLap, 0, 0));
            ++laps;
        }
        rear->motorTorque = bikeBody->velocity().x < kTopSpeed ? kMotorTorque : 0.0f;
        physics.fixedStep(world);
    }
    bool bikeOnRoad() const { return onRoad(bike->position().x, bike->position().y, bike->position().z); }
    std::string where() const {
        return placeText(bike->position().x, bike->position().y, bike->position().z);
    }
};

// ---- bare Bullet --------------------------------------------------------------------------------

struct BareRide {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> cars;
    btRigidBody* bike = nullptr;
    int laps = 0;

    btRigidBody* add(btCollisionShape* shape, float mass, btVector3 at, int flags = 0) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f)
            shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        auto body = std::make_unique<btRigidBody>(info);
        body->setCollisionFlags(body->getCollisionFlags() | flags);
        btRigidBody* raw = body.get();
        world.addRigidBody(raw);
        bodies.push_back(std::move(body));
        return raw;
    }
    btCollisionShape* shape(btCollisionShape* s) {
        shapes.emplace_back(s);
        return s;
    }

    BareRide() {
        world.setGravity(btVector3(0, -9.81f, 0));
        btCollisionShape* piece = shape(new btBoxShape(btVector3(kPieceLength / 2, 0.5f, 6)));
        for (int i = 0; i < kRoadPieces; ++i)
            add(piece, 0.0f, {pieceX(i), -0.5f, 0});
        btCollisionShape* prop = shape(new btBoxShape(btVector3(0.5f, 0.5f, 0.5f)));
        for (int i = 0; i < kProps; ++i)
            add(prop, 20.0f, {propX(i), 0.5f, -4});
        btCollisionShape* car = shape(new btBoxShape(btVector3(2, 0.75f, 1)));
        for (int i = 0; i < kCars; ++i) {
            btRigidBody* c = add(car, 0.0f, {carX(i), 0.8f, 4}, btCollisionObject::CF_KINEMATIC_OBJECT);
            c->setActivationState(DISABLE_DEACTIVATION);
            cars.push_back(c);
        }
        bike = add(shape(new btBoxShape(btVector3(0.6f, 0.15f, 0.2f))), kBikeMass, {5, 0.8f, 0});
        bike->setAngularFactor(btVector3(0, 0, 1));
        bike->setActivationState(DISABLE_DEACTIVATION);
        for (int i = 0; i < kSettleSteps; ++i)
            step();
    }

    /// The same per-wheel work by hand: one ray, a spring-damper push, and the rear wheel's drive up to
    /// what its load holds.
    void wheels() {
        const btTransform& t = bike->getWorldTransform();
        btVector3 up = t.getBasis() * btVector3(0, 1, 0);
        btVector3 forward = t.getBasis() * btVector3(1, 0, 0);
        for (int i = 0; i < 2; ++i) {
            btVector3 origin = t * btVector3(i == 0 ? 0.7f : -0.7f, -0.3f, 0);
            btVector3 to = origin - up * (0.2f + kWheelRadius);
            btCollisionWorld::ClosestRayResultCallback ray(origin, to);
            world.rayTest(origin, to, ray);
            if (!ray.hasHit())
                continue;
            btVector3 arm = ray.m_hitPointWorld - t.getOrigin();
            btVector3 v = bike->getVelocityInLocalPoint(arm);
            float compression = (0.2f + kWheelRadius) * (1.0f - ray.m_closestHitFraction);
            // Damped by how fast the strut closes on the road, not by the speed along the road.
            float load =
                std::max(0.0f, 35000.0f * (compression - 0.1f) - 5000.0f * v.dot(ray.m_hitNormalWorld));
            bike->applyImpulse(ray.m_hitNormalWorld * load * World::kFixedStep, arm);
            if (i == 1 && bike->getLinearVelocity().x() < kTopSpeed) // through the centre of mass: no wheelie
                bike->applyCentralImpulse(forward * std::min(kMotorTorque / kWheelRadius, load) *
                                          World::kFixedStep);
        }
    }
    void step() {
        for (btRigidBody* c : cars) {
            btTransform t = c->getWorldTransform();
            t.setOrigin({nextCarX(t.getOrigin().x()), 0.8f, 4});
            c->setWorldTransform(t);
        }
        if (bike->getWorldTransform().getOrigin().x() > kLapEnd) {
            btTransform t = bike->getWorldTransform();
            t.getOrigin() -= btVector3(kLap, 0, 0);
            bike->setWorldTransform(t);
            ++laps;
        }
        wheels();
        world.stepSimulation(World::kFixedStep, 0, World::kFixedStep);
    }
    bool bikeOnRoad() const {
        const btVector3& p = bike->getWorldTransform().getOrigin();
        return onRoad(p.x(), p.y(), p.z());
    }
    std::string where() const {
        const btVector3& p = bike->getWorldTransform().getOrigin();
        return placeText(p.x(), p.y(), p.z());
    }
    ~BareRide() {
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    timeSteps<EngineRide>(state);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepBareBullet(benchmark::State& state) {
    timeSteps<BareRide>(state);
}
BENCHMARK(BM_PhysicsStepBareBullet)->Unit(benchmark::kMicrosecond);

} // namespace
