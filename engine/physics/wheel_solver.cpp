// The wheel model: a ray-cast suspension and a slip-based tyre that sticks below its grip limit and
// slides along its friction curve beyond it; the wheel's spin is integrated in sub-steps.
#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/bullet_scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace ks {

namespace {

/// Sub-steps of the tyre and spin per physics step.
constexpr int kSubSteps = 4;
/// Speeds below this (m/s) do not shrink the slip's denominator further.
constexpr float kSlipFloor = 1.0f;
constexpr float kTwoPi = 6.28318531f;

float wrapAngle(float a) {
    a = std::fmod(a, kTwoPi);
    return a < 0.0f ? a + kTwoPi : a;
}

/// The brake slows the spin towards 0 and never past it.
float braked(float spin, float stop) {
    return std::fabs(spin) <= stop ? 0.0f : spin - std::copysign(stop, spin);
}

/// The impulse the tyre passes: all that is needed while it sticks, the curve's grip once it slides.
float tyreImpulse(float needed, float slip, const WheelFrictionCurve& curve, float load) {
    float stick = curve.extremumValue * curve.stiffness * load;
    if (std::fabs(needed) <= stick)
        return needed;
    return std::copysign(std::min(curve.limit(slip) * load, std::fabs(needed)), needed);
}

} // namespace

void PhysicsWorld::Impl::prepareWheels() {
    for (BodyRecord* b : bodyOrder)
        b->hasWheels = false;
    wheelBodies.clear();
    for (WheelCollider* w : wheels) {
        BodyRecord* b = recordOf(bodyAbove(w->transform()));
        if (!w->checkValues(b != nullptr))
            continue;
        b->hasWheels = true;
        wheelBodies.emplace_back(w, b);
    }
}

void PhysicsWorld::Impl::stepWheels(float dt) {
    for (auto& [w, b] : wheelBodies)
        solveWheel(*w, *b, dt);
}

void PhysicsWorld::Impl::solveWheel(WheelCollider& w, BodyRecord& b, float dt) {
    const Transform& t = w.transform();
    Vec3 origin = t.position();
    Quat rotation = t.rotation();
    Vec3 up = rotation * kUp;
    float r = w.radius;
    float d = w.suspensionDistance;
    float inertia = 0.5f * w.mass * r * r;
    float spin = w.spin();
    float h = dt / kSubSteps;
    bool moves = !b.kinematic && b.body->isActive();

    std::optional<RaycastHit> hit = cast(origin, -up, d + r, RaycastOptions{b.rigidbody, false});
    if (!hit) {
        for (int i = 0; i < kSubSteps; ++i) {
            spin += w.motorTorque * h / inertia;
            spin = braked(spin, w.brakeTorque * h / inertia);
            spin -= spin * std::min(1.0f, w.wheelDampingRate * h / inertia);
        }
        w.stepped(spin, wrapAngle(w.spinAngle() + spin * dt), d, false, {});
        return;
    }
    Vec3 p = hit->point;
    Vec3 n = hit->normal;
    BodyRecord* ground = hit->rigidbody ? recordOf(hit->rigidbody) : nullptr;
    auto relative = [&] { return b.pointVelocity(p) - (ground ? ground->pointVelocity(p) : Vec3(0)); };

    // Suspension: a spring about the rest point and a damper no stronger than stops it in one step.
    float compression = d + r - hit->distance;
    float speed = -glm::dot(relative(), up);
    float spring = w.suspensionSpring.spring * (compression - w.suspensionSpring.targetPosition * d);
    float damper = w.suspensionSpring.damper * speed;
    float upInverse = b.inverseMassAlong(p, up);
    if (moves && upInverse > 0.0f) {
        float most = std::fabs(speed) / (upInverse * dt);
        damper = std::clamp(damper, -most, most);
    }
    float load = std::max(0.0f, spring + damper);
    if (moves)
        b.applyImpulse(up * (load * dt), p);

    // The tyre's axes on the ground.
    Vec3 forward = rotation * (angleAxis(w.steerAngle, kUp) * kForward);
    Vec3 along = forward - n * glm::dot(forward, n);
    along = glm::length(along) > 1e-4f ? glm::normalize(along) : rotation * kForward;
    Vec3 side = glm::cross(n, along);
    float alongInverse = moves ? b.inverseMassAlong(p, along) : 0.0f;
    float sideInverse = moves ? b.inverseMassAlong(p, side) : 0.0f;
    float subLoad = load * h;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    for (int i = 0; i < kSubSteps; ++i) {
        spin += w.motorTorque * h / inertia;

        Vec3 v = relative();
        float groundSpeed = glm::dot(v, along);
        float surface = spin * r;
        float slip =
            (surface - groundSpeed) / std::max({std::fabs(groundSpeed), std::fabs(surface), kSlipFloor});
        float needed = (surface - groundSpeed) / (r * r / inertia + alongInverse);
        float j = tyreImpulse(needed, slip, w.forwardFriction, subLoad);
        spin -= j * r / inertia;
        if (moves)
            b.applyImpulse(along * j, p);

        v = relative();
        float lateral = glm::dot(v, side);
        float angle = std::atan2(lateral, std::max(std::fabs(glm::dot(v, along)), kSlipFloor));
        if (sideInverse > 0.0f) {
            float js = tyreImpulse(-lateral / sideInverse, angle, w.sidewaysFriction, subLoad);
            b.applyImpulse(side * js, p);
        }

        spin = braked(spin, w.brakeTorque * h / inertia);
        spin -= spin * std::min(1.0f, w.wheelDampingRate * h / inertia);

        v = relative();
        groundSpeed = glm::dot(v, along);
        surface = spin * r;
        forwardSlip =
            (surface - groundSpeed) / std::max({std::fabs(groundSpeed), std::fabs(surface), kSlipFloor});
        sidewaysSlip = std::atan2(glm::dot(v, side), std::max(std::fabs(groundSpeed), kSlipFloor));
    }
    WheelHit out{p, n, hit->collider, forwardSlip, sidewaysSlip, load};
    float travel = std::clamp(hit->distance - r, 0.0f, d);
    w.stepped(spin, wrapAngle(w.spinAngle() + spin * dt), travel, true, out);
}

} // namespace ks
