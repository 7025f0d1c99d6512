/*
 * Drives Bullet for one world. Components queue to join or leave; outside a step the queue is
 * applied at once, and during a step it waits until the end. fixedStep applies the queue, syncs
 * the scene, handles wheels and velocities, lets Bullet step, writes the results back and then
 * delivers contacts. The scene is made by the first attach or detach, and until then steps and ray
 * casts return at once.
 */
#include "engine/physics/physics_world.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace ks {

// ---- Bullet's side ---------------------------------------------------------------------------------

void BodyStepWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        // Sleeping bodies and objects that are not rigid bodies keep the bounds they have, which
        // saves work when most of the scene stands still.
        if (o->getInternalType() == btCollisionObject::CO_RIGID_BODY && o->isActive())
            updateSingleAabb(o);
    }
}

PhysicsWorld::Impl::Impl() {
    world = std::make_unique<BodyStepWorld>(&dispatcher, &broadphase, &solver, &config);
    world->setGravity(btVector3(0, 0, 0)); // ours, per body
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
}

PhysicsWorld::Impl::~Impl() {
    // Objects leave the world while it still exists. The world is then reset by hand, before the
    // dispatcher, broadphase, solver and configuration it points to are destroyed as members.
    for (auto& [c, r] : colliders)
        removeOwnObject(*r);
    for (auto& [rb, b] : bodies)
        if (b->body->isInWorld())
            world->removeRigidBody(b->body.get());
    world.reset();
}

bool PhysicsWorld::Impl::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    // A body's own triggers never report the body itself.
    const BodyRecord* ownerA = ownerOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const BodyRecord* ownerB = ownerOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    // Two objects without a body both have a null owner, so the null test comes first; comparing
    // owners alone would reject them as one body.
    return !ownerA || ownerA != ownerB;
}

// ---- the system ----------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() = default;

// Defined here, where Impl is a complete type, because unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::of(World& world) {
    return world.system<PhysicsWorld>();
}

void PhysicsWorld::setGravity(Vec3 g) {
    if (!isFinite(g)) {
        log::warn("gravity is not a number; kept ({}, {}, {})", gravity_.x, gravity_.y, gravity_.z);
        return;
    }
    gravity_ = g;
}

void PhysicsWorld::attach(Component& c) {
    using Kind = Impl::Kind;
    // Whatever is neither a Rigidbody nor a Collider is queued as a wheel.
    Kind kind = dynamic_cast<Rigidbody*>(&c)  ? Kind::Body
                : dynamic_cast<Collider*>(&c) ? Kind::Collider
                                              : Kind::Wheel;
    Impl& s = scene();
    s.pending.push_back({&c, kind, true});
    if (!s.stepping)
        s.applyPending();
}

void PhysicsWorld::detach(Component& c) {
    using Kind = Impl::Kind;
    Kind kind = dynamic_cast<Rigidbody*>(&c)  ? Kind::Body
                : dynamic_cast<Collider*>(&c) ? Kind::Collider
                                              : Kind::Wheel;
    Impl& s = scene();
    s.pending.push_back({&c, kind, false});
    if (!s.stepping)
        s.applyPending();
}

Rigidbody* PhysicsWorld::bodyAbove(const Component& c) const {
    return impl_ ? impl_->bodyAbove(c.transform()) : nullptr;
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                const RaycastOptions& options) {
    if (!impl_)
        return std::nullopt;
    // Between steps, objects may have changed since the last sync, so the scene is brought up to
    // date first. During a step fixedStep has already synced it.
    if (!impl_->stepping)
        impl_->syncAll();
    return impl_->cast(origin, direction, maxDistance, options);
}

PhysicsWorld::Impl& PhysicsWorld::scene() {
    if (!impl_)
        impl_ = std::make_unique<Impl>();
    return *impl_;
}

void PhysicsWorld::fixedStep(World& world) {
    if (!impl_)
        return;
    Impl& s = *impl_;
    s.owner = &world;
    s.applyPending();
    // Stays set through contact delivery, so that a hook which enables or disables a component
    // only adds to the queue and the records in use stay put.
    s.stepping = true;
    s.syncAll();
    s.prepareWheels();
    // Bullet's own gravity is zero, so gravity is passed in here, ahead of Bullet's step.
    s.integrate(gravity_, World::kFixedStep);
    s.stepWheels(World::kFixedStep);
    s.damp(World::kFixedStep);
    // With zero substeps Bullet advances once by exactly the time given, without splitting it or
    // interpolating.
    s.world->stepSimulation(World::kFixedStep, 0, World::kFixedStep);
    s.writeBack();
    s.gatherContacts();
    s.deliverContacts();
    s.stepping = false;
    // Applies what hooks queued during the step; `stepping` is cleared first, so later changes
    // take effect at once.
    s.applyPending();
}

} // namespace ks
