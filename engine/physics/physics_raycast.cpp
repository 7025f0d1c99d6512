// The physics world's ray casts, exact against boxes and spheres.
#include <cmath>

#include "engine/physics/bullet_scene.h"
#include "engine/physics/rigidbody.h"

namespace ks {

namespace {

/// The closest hit of a ray, tested exactly against boxes and spheres (Bullet's general convex cast
/// loses precision on long road boxes) and through Bullet for the other shapes.
struct ExactRay : btBroadphaseRayCallback {
    ExactRay(const btVector3& from, const btVector3& to, const BodyRecord* ignore, bool triggers)
        : from(from), to(to), ignore(ignore), triggers(triggers) {
        // The base class fields let the broadphase test the ray against bounding boxes. The
        // direction has unit length, so m_lambda_max is the ray's length, and BT_LARGE_FLOAT
        // stands in for 1/0 on an axis the ray does not move along.
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = dir.dot(to - from);
    }

    // Candidates are not assumed to come nearest first, so each one that passes the filters is
    // tested and `fraction` keeps the closest hit so far.
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!triggers && (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE))
            return true;
        // ownerOf can give nullptr, so without the check on `ignore` a ray that ignores nothing
        // would skip every object that has no body.
        if (ignore && ownerOf(o) == ignore)
            return true;
        test(o, o->getWorldTransform(), o->getCollisionShape(), -1);
        return true;
    }

    // Goes down through compound shapes, combining transforms on the way, and remembers the child
    // index so that the hit can be traced back to its collider. A shape that is not compound is
    // tested with child -1.
    void test(const btCollisionObject* o, const btTransform& at, const btCollisionShape* shape, int child) {
        if (shape->isCompound()) {
            auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                test(o, at * compound->getChildTransform(i), compound->getChildShape(i), i);
            return;
        }
        // The ray is moved into the shape's space, where box and sphere are centred at the origin.
        // Both ends move alike, so the hit fraction stays the same and can be compared between
        // shapes.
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
            // Bullet reports this normal in world space; it is turned back into local space
            // because the shared code below rotates every normal out again.
            n = at.getBasis().inverse() * result.m_hitNormalWorld;
        }
        }
        // `fraction` starts at 1, so a hit exactly at the ray's end is not counted, and of two
        // equal hits the first one stays.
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
        // The ray is inside the box between the latest entry and the earliest exit over the three
        // axes. With half extent 1 and a ray from x = -3 to x = 3, t0 is 2/6 and t1 is 4/6, so the
        // hit lies at a third of the ray.
        for (int i = 0; i < 3; ++i) {
            // A ray almost parallel to this pair of faces would divide by nearly zero. It misses
            // if it starts outside them; otherwise this axis sets no limit.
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
        // The face that was entered looks back against the ray: moving towards +x, it hits the -x
        // side.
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
        // Solves |a + d * f| = r for the smaller root, the point of entry. From x = -3 to x = 3
        // with r = 1: dd = 36, ad = -18, c = 8, disc = 36, so f = (18 - 6) / 36, a third of the
        // ray.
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
    // Written as !(x > 0) so that NaN is refused along with zero and negative values.
    if (!isFinite(origin) || !std::isfinite(length) || !(length > 0.0f) || !(maxDistance > 0.0f))
        return std::nullopt;
    // The cap also turns an infinite distance into a finite end point, which the ray arithmetic
    // needs.
    maxDistance = std::min(maxDistance, 1.0e6f);
    Vec3 dir = direction / length;
    btVector3 from = toBt(origin);
    btVector3 to = toBt(origin + dir * maxDistance);
    ExactRay ray(from, to, o.ignore ? recordOf(o.ignore) : nullptr, o.hitTriggers);
    broadphase.rayTest(from, to, ray);
    if (!ray.object)
        return std::nullopt;
    RaycastHit hit;
    // The fraction refers to the capped length: 0.25 of a 100 metre ray is 25 metres.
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

} // namespace ks
