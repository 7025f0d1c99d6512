#pragma once
// Internal to engine_physics2d: the records that tie components to Box2D objects.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"

namespace ks {

class World;

/// A Box2D body and the component values last applied to it (named apart from the 3D world's record,
/// so a program linking both keeps one definition of each).
struct Body2DRecord {
    Rigidbody2D* rigidbody = nullptr; // nullptr: the static stand of a lone collider
    Object* object = nullptr;         // whose transform the body follows
    b2Body* body = nullptr;
    bool poseKnown = false;
    std::uint64_t poseVersion = 0;
    b2Vec2 lastPosition{0.0f, 0.0f};
    float lastAngle = 0.0f;
    BodyType2D type = BodyType2D::Dynamic;
    float gravityScale = 1.0f;
    float linearDrag = 0.0f;
    float angularDrag = 0.0f;
    bool freezeRotation = false;
    float mass = 0.0f;      // as applied
    float validMass = 1.0f; // last accepted mass
    bool massDirty = true;
    bool warned = false;
};

/// A collider's fixture and the values it was built from.
struct FixtureRecord {
    std::uint64_t id = 0;
    Collider2D* collider = nullptr;
    Body2DRecord* target = nullptr;      // the rigidbody it moves with, or nullptr
    std::unique_ptr<Body2DRecord> stand; // its own static body when it has no rigidbody
    b2Fixture* fixture = nullptr;
    ColliderShape2D shape;
    Vec2 scale{1.0f, 1.0f};
    bool trigger = false;
    bool warned = false;
    Body2DRecord* body() const { return target ? target : stand.get(); }
};

/// A joint's Box2D link.
struct JointRecord {
    Joint2D* joint = nullptr;
    b2Joint* link = nullptr;
    Body2DRecord* own = nullptr;
    Body2DRecord* other = nullptr;
    bool warned = false;
};

/// One new contact or trigger overlap between two colliders, kept until delivery after the step.
struct ContactEvent {
    Handle<Collider2D> a;
    Handle<Collider2D> b;
    bool trigger = false;
    Vec2 point{0.0f, 0.0f};
    Vec2 normal{0.0f, 0.0f}; // from a towards b
    Vec2 velocityA{0.0f, 0.0f};
    Vec2 velocityB{0.0f, 0.0f};
};

struct Physics2DWorld::Impl : b2ContactListener {
    Impl();

    b2World world;
    std::uint64_t nextId = 1;
    std::vector<std::unique_ptr<Body2DRecord>> bodies;
    std::vector<std::unique_ptr<FixtureRecord>> fixtures;
    std::vector<std::unique_ptr<JointRecord>> joints;
    bool topologyDirty = false;
    std::vector<ContactEvent> events;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> overlaps; // trigger pairs touching, sorted

    Body2DRecord* recordOf(const Rigidbody2D* rb) const;
    Body2DRecord* ownerOf(const Collider2D& collider) const;
    void destroyBody(Body2DRecord& record);
    void destroyFixture(FixtureRecord& record);
    void destroyLink(JointRecord& record);

    // Before the step.
    void prepare();
    void createBody(Body2DRecord& record);
    void attachFixtures();
    void syncFixture(FixtureRecord& record);
    void createFixture(FixtureRecord& record, Body2DRecord& body);
    void syncBody(Body2DRecord& record);
    void syncPose(Body2DRecord& record);
    void applyMass(Body2DRecord& record);
    void syncJoint(JointRecord& record);
    b2Joint* createLink(JointRecord& record);

    // After the step.
    void writeBack();
    void findTriggerEnters();
    void deliver(World& world);

    void BeginContact(b2Contact* contact) override;
};

} // namespace ks
