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

/// The closest hit of a ray, tested exactly against boxes and spheres (Bullet's general convex cast
/// loses precision on long road boxes) and through Bullet for the other shapes.
struct ExactRay : btBroadphaseRayCallback {
    ExactRay(const btVector3& from, const btVector3& to, const BodyRecord* ignore, bool triggers)
        : from(from), to(to), ignore(ignore), triggers(triggers) {
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!triggers && (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE))
            return true;
        if (ignore && ownerOf(o) == ignore)
            return true;
        test(o, o->getWorldTransform(), o->getCollisionShape(), -1);
        return true;
    }

    void test(const btCollisionObject* o, const btTransform& at, const btCollisionShape* shape, int child) {
        if (shape->isCompound()) {
            auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                test(o, at * compound->getChildTransform(i), compound->getChildShape(i), i);
            return;
        }
        btTransform inverse = at.inverse();
        btVector3 a = inverse * from;
        btVector3 b = inverse * to;
        float f;
        btVector3 n;
        switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            if (!box(a, b, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), f, n))
                return;
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            if (!sphere(a, b, static_cast<const btSphereShape*>(shape)->getRadius(), f, n))
                return;
            break;
        default: {
            btCollisionWorld::ClosestRayResultCallback result(from, to);
            btTransform start(btQuaternion::getIdentity(), from);
            btTransform end(btQuaternion::getIdentity(), to);
            btCollisionWorld::rayTestSingle(start, end, const_cast<btCollisionObject*>(o), shape, at, result);
            if (!result.hasHit())
                return;
            f = result.m_closestHitFraction;
            n = at.getBasis().inverse() * result.m_hitNormalWorld;
        }
        }
        if (f >= fraction)
            return;
        fraction = f;
        normal = (at.getBasis() * n).normalized();
        object = o;
        part = child;
    }

    /// Slab test against a box centred at the origin.
    static bool box(const btVector3& a, const btVector3& b, const btVector3& half, float& f, btVector3& n) {
        btVector3 d = b - a;
        float enter = 0.0f, leave = 1.0f;
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(d[i]) < 1e-12f) {
                if (a[i] < -half[i] || a[i] > half[i])
                    return false;
                continue;
            }
            float t0 = (-half[i] - a[i]) / d[i];
            float t1 = (half[i] - a[i]) / d[i];
            if (t0 > t1)
                std::swap(t0, t1);
            if (t0 > enter) {
                enter = t0;
                axis = i;
            }
            leave = std::min(leave, t1);
            if (enter > leave)
                return false;
        }
        if (axis < 0)
            return false; // starts inside: no surface to report
        f = enter;
        n = btVector3(0, 0, 0);
        n[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
        return true;
    }

    static bool sphere(const btVector3& a, const btVector3& b, float r, float& f, btVector3& n) {
        btVector3 d = b - a;
        float dd = d.dot(d);
        float ad = a.dot(d);
        float c = a.dot(a) - r * r;
        if (c <= 0.0f)
            return false; // starts inside
        float disc = ad * ad - dd * c;
        if (disc < 0.0f || dd <= 0.0f)
            return false;
        f = (-ad - std::sqrt(disc)) / dd;
        if (f < 0.0f || f > 1.0f)
            return false;
        n = (a + d * f).normalized();
        return true;
    }

    btVector3 from, to;
    const BodyRecord* ignore;
    bool triggers;
    float fraction = 1.0f;
    btVector3 normal{0, 1, 0};
    const btCollisionObject* object = nullptr;
    int part = -1;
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
    ExactRay ray(from, to, o.ignore ? recordOf(o.ignore) : nullptr, o.hitTriggers);
    broadphase.rayTest(from, to, ray);
    if (!ray.object)
        return std::nullopt;
    RaycastHit hit;
    hit.distance = ray.fraction * maxDistance;
    hit.point = origin + dir * hit.distance;
    hit.normal = toVec(ray.normal);
    hit.collider = colliderOf(ray.object, ray.part);
    if (!hit.collider)
        return std::nullopt;
    const BodyRecord* owner = ownerOf(ray.object);
    hit.rigidbody = owner ? owner->rigidbody : nullptr;
    return hit;
}

// ---- the system ----------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() = default;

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
