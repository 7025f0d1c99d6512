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

PhysicsWorld::Impl::Impl() {
    world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
    world->setGravity(btVector3(0, 0, 0)); // ours, per body
    world->setForceUpdateAllAabbs(false);  // statics are updated when they move
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
}

PhysicsWorld::Impl::~Impl() {
    for (auto& [c, r] : colliders)
        removeOwnObject(*r);
    for (auto& [rb, b] : bodies)
        if (b->body->isInWorld())
            world->removeRigidBody(b->body.get());
    world.reset();
}

namespace {

/// The body a Bullet object moves with, or nullptr for a static collider.
const BodyRecord* ownerOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyRecord)
        return static_cast<const BodyRecord*>(o->getUserPointer());
    if (o->getUserIndex() == kColliderRecord)
        return static_cast<const ColliderRecord*>(o->getUserPointer())->body;
    return nullptr;
}

} // namespace

bool PhysicsWorld::Impl::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    // A body's own triggers never report the body itself.
    const BodyRecord* ownerA = ownerOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const BodyRecord* ownerB = ownerOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    return !ownerA || ownerA != ownerB;
}

namespace {

struct RayFilter : btCollisionWorld::ClosestRayResultCallback {
    RayFilter(const btVector3& from, const btVector3& to, const BodyRecord* ignore, bool triggers)
        : ClosestRayResultCallback(from, to), ignore(ignore), triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!triggers && (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE))
            return false;
        return !ignore || ownerOf(o) != ignore;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
        child = result.m_localShapeInfo && result.m_localShapeInfo->m_shapePart == -1
                    ? result.m_localShapeInfo->m_triangleIndex
                    : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
    }
    const BodyRecord* ignore;
    bool triggers;
    int child = -1;
};

} // namespace

std::optional<RaycastHit> PhysicsWorld::Impl::cast(Vec3 origin, Vec3 direction, float maxDistance,
                                                   const RaycastOptions& o) {
    float length = glm::length(direction);
    if (!isFinite(origin) || !std::isfinite(length) || !(length > 0.0f) || !(maxDistance > 0.0f))
        return std::nullopt;
    maxDistance = std::min(maxDistance, 1.0e6f);
    Vec3 dir = direction / length;
    btVector3 from = toBt(origin);
    btVector3 to = toBt(origin + dir * maxDistance);
    RayFilter filter(from, to, o.ignore ? recordOf(o.ignore) : nullptr, o.hitTriggers);
    world->rayTest(from, to, filter);
    if (!filter.hasHit())
        return std::nullopt;
    RaycastHit hit;
    hit.point = toVec(filter.m_hitPointWorld);
    hit.normal = glm::normalize(toVec(filter.m_hitNormalWorld));
    hit.distance = filter.m_closestHitFraction * maxDistance;
    hit.collider = colliderOf(filter.m_collisionObject, filter.child);
    if (!hit.collider)
        return std::nullopt;
    const BodyRecord* owner = ownerOf(filter.m_collisionObject);
    hit.rigidbody = owner ? owner->rigidbody : nullptr;
    return hit;
}

// ---- the system ----------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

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
    Kind kind = dynamic_cast<Rigidbody*>(&c)  ? Kind::Body
                : dynamic_cast<Collider*>(&c) ? Kind::Collider
                                              : Kind::Wheel;
    impl_->pending.push_back({&c, kind, true});
    if (!impl_->stepping)
        impl_->applyPending();
}

void PhysicsWorld::detach(Component& c) {
    using Kind = Impl::Kind;
    Kind kind = dynamic_cast<Rigidbody*>(&c)  ? Kind::Body
                : dynamic_cast<Collider*>(&c) ? Kind::Collider
                                              : Kind::Wheel;
    impl_->pending.push_back({&c, kind, false});
    if (!impl_->stepping)
        impl_->applyPending();
}

Rigidbody* PhysicsWorld::bodyAbove(const Component& c) const {
    return impl_->bodyAbove(c.transform());
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                const RaycastOptions& options) {
    if (!impl_->stepping)
        impl_->syncAll();
    return impl_->cast(origin, direction, maxDistance, options);
}

void PhysicsWorld::fixedStep(World& world) {
    Impl& s = *impl_;
    s.owner = &world;
    s.applyPending();
    s.stepping = true;
    s.syncAll();
    s.prepareWheels();
    s.integrate(gravity_, World::kFixedStep);
    s.stepWheels(World::kFixedStep);
    s.damp(World::kFixedStep);
    s.world->stepSimulation(World::kFixedStep, 0, World::kFixedStep);
    s.writeBack();
    s.gatherContacts();
    s.deliverContacts();
    s.stepping = false;
    s.applyPending();
}

} // namespace ks
