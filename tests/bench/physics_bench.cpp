// Physics: one fixed step of a ride-like world (a bike on two wheel colliders, a 1,200 m road of
// box colliders, 30 props and 10 kinematic cars), through the engine and through bare Bullet calls.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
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

// ---- through the engine -------------------------------------------------------------------------

struct EngineRide {
    World world;
    PhysicsWorld& physics = world.addSystem(std::make_unique<PhysicsWorld>());
    std::vector<Transform*> cars;
    WheelCollider* rear = nullptr;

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
        Object& bike = world.create("mopo");
        bike.transform().setPosition({5, 0.8f, 0});
        bike.transform().setEulerAngles({0, 90, 0});
        bike.addComponent<BoxCollider>().size = {0.4f, 0.3f, 1.2f};
        auto& body = bike.addComponent<Rigidbody>();
        body.mass = kBikeMass;
        body.constraints = FreezeRotationX | FreezeRotationY;
        for (float z : {0.7f, -0.7f}) {
            Object& o = world.create("wheel", &bike.transform());
            o.transform().setLocalPosition({0, -0.3f, z});
            auto& w = o.addComponent<WheelCollider>();
            w.radius = 0.3f;
            w.suspensionDistance = 0.2f;
            w.suspensionSpring = {35000.0f, 5000.0f, 0.5f};
            rear = &w;
        }
        rear->motorTorque = 60.0f;
        for (int i = 0; i < kSettleSteps; ++i)
            step();
    }
    /// The physics world's part of a fixed step (the frame loop's hooks are not physics).
    void step() {
        for (Transform* car : cars)
            car->setPosition({nextCarX(car->position().x), 0.8f, 4});
        physics.fixedStep(world);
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
    float spin[2] = {0, 0};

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

    /// The same per-wheel work by hand: one ray, a spring-damper push and a rolling tyre.
    void wheels() {
        const btTransform& t = bike->getWorldTransform();
        for (int i = 0; i < 2; ++i) {
            btVector3 origin = t * btVector3(i == 0 ? 0.7f : -0.7f, -0.3f, 0);
            btVector3 up = t.getBasis() * btVector3(0, 1, 0);
            btVector3 to = origin - up * 0.5f;
            btCollisionWorld::ClosestRayResultCallback ray(origin, to);
            world.rayTest(origin, to, ray);
            if (!ray.hasHit())
                continue;
            btVector3 arm = ray.m_hitPointWorld - t.getOrigin();
            btVector3 v = bike->getVelocityInLocalPoint(arm);
            float compression = 0.5f * (1.0f - ray.m_closestHitFraction);
            float load = std::max(0.0f, 35000.0f * (compression - 0.1f) - 5000.0f * v.dot(up));
            bike->applyImpulse(ray.m_hitNormalWorld * load * World::kFixedStep, arm);
            btVector3 forward = t.getBasis() * btVector3(1, 0, 0);
            float slide = spin[i] * 0.3f - v.dot(forward) + (i == 1 ? 0.01f : 0.0f);
            bike->applyImpulse(forward * std::clamp(slide * 10.0f, -load * 0.02f, load * 0.02f), arm);
            spin[i] = bike->getLinearVelocity().dot(forward) / 0.3f;
        }
    }
    void step() {
        for (btRigidBody* c : cars) {
            btTransform t = c->getWorldTransform();
            t.setOrigin({nextCarX(t.getOrigin().x()), 0.8f, 4});
            c->setWorldTransform(t);
        }
        wheels();
        world.stepSimulation(World::kFixedStep, 0, World::kFixedStep);
    }
    ~BareRide() {
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    EngineRide ride;
    for (auto _ : state)
        ride.step();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepBareBullet(benchmark::State& state) {
    BareRide ride;
    for (auto _ : state)
        ride.step();
}
BENCHMARK(BM_PhysicsStepBareBullet)->Unit(benchmark::kMicrosecond);

} // namespace
