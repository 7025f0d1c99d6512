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
/// Rounds of the bottomed struts' pushes per step.
constexpr int kBumpPasses = 4;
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

/// Forward slip: the wheel's surface speed against the ground's, over the larger of the two.
float slipOf(float surface, float groundSpeed) {
    return (surface - groundSpeed) / std::max({std::fabs(groundSpeed), std::fabs(surface), kSlipFloor});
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
    // Every suspension first, then the tyres of all wheels in turn for each sub-step: solving one
    // wheel to the end before the next lets its own push tip the body and fool the other.
    contacts.clear();
    for (auto& [w, b] : wheelBodies)
        contacts.push_back(touchGround(*w, *b, dt));
    // Struts that would pass full compression within the step push in turn until none does: one
    // wheel's stop turns the body and would drive the other wheel's point into the road.
    for (int i = 0; i < kBumpPasses; ++i)
        for (WheelContact& c : contacts)
            if (c.stops)
                bumpStop(c, dt);
    for (WheelContact& c : contacts)
        c.subLoad = c.load * (dt / kSubSteps);
    float h = dt / kSubSteps;
    for (int i = 0; i < kSubSteps; ++i)
        for (WheelContact& c : contacts)
            turnWheel(c, h);
    for (WheelContact& c : contacts) {
        WheelHit out;
        if (c.grounded)
            out = {c.hit.point, c.normal, c.hit.collider, c.forwardSlip, c.sidewaysSlip, c.load};
        c.wheel->stepped(c.spin, wrapAngle(c.wheel->spinAngle() + c.spin * dt), c.travel, c.grounded, out);
    }
}

WheelContact PhysicsWorld::Impl::touchGround(WheelCollider& w, BodyRecord& b, float dt) {
    WheelContact c;
    c.wheel = &w;
    c.body = &b;
    const Transform& t = w.transform();
    Quat rotation = t.rotation();
    Vec3 up = rotation * kUp;
    float r = w.radius;
    float d = w.suspensionDistance;
    c.inertia = 0.5f * w.mass * r * r;
    c.spin = w.spin();
    c.brakeHold = w.brakeTorque * (dt / kSubSteps);
    c.moves = !b.kinematic && b.body->isActive();
    c.travel = d;

    // The ray looks as much further as the wheel falls in this step, so a fast landing is met in time.
    WheelCollider::GroundRay ray = w.groundRay();
    float falling = std::max(0.0f, -glm::dot(b.startPointVelocity(t.position()), up));
    std::optional<RaycastHit> hit =
        cast(ray.from, ray.direction, ray.length + falling * dt, RaycastOptions{b.rigidbody, false});
    if (!hit)
        return c;
    c.hit = *hit;
    c.normal = hit->normal;
    c.ground = hit->rigidbody ? recordOf(hit->rigidbody) : nullptr;
    float below = hit->distance - ray.lift; // from the origin down to the ground; negative when above it
    c.toStop = below - r;
    c.stops = c.moves;
    if (below > d + r)
        return c; // reaches the ground only within this step: its strut may have to stop, nothing more
    c.grounded = true;
    c.travel = std::clamp(below - r, 0.0f, d);
    Vec3 p = hit->point;

    // Suspension: a spring about the rest point and a damper no stronger than stops it in one step.
    // The damper reads the velocity from before this step's forces, so it does not fight gravity.
    float compression = d + r - below;
    Vec3 before = b.startPointVelocity(p) - (c.ground ? c.ground->startPointVelocity(p) : Vec3(0));
    float speed = -glm::dot(before, up);
    float spring = w.suspensionSpring.spring * (compression - w.suspensionSpring.targetPosition * d);
    float damper = w.suspensionSpring.damper * speed;
    float upInverse = b.inverseMassAlong(p, up);
    if (c.moves && upInverse > 0.0f) {
        float most = std::fabs(speed) / (upInverse * dt);
        damper = std::clamp(damper, -most, most);
    }
    c.load = std::max(0.0f, spring + damper);
    // The ground pushes back along its normal; a tilted strut then does not shove the body sideways.
    if (c.moves)
        b.applyImpulse(c.normal * (c.load * std::max(glm::dot(c.normal, up), 0.0f) * dt), p);

    // The tyre's axes on the ground.
    Vec3 forward = rotation * (angleAxis(w.steerAngle, kUp) * kForward);
    Vec3 along = forward - c.normal * glm::dot(forward, c.normal);
    c.along = glm::length(along) > 1e-4f ? glm::normalize(along) : rotation * kForward;
    c.side = glm::cross(c.normal, c.along);
    c.alongInverse = c.moves ? b.inverseMassAlong(p, c.along) : 0.0f;
    c.sideInverse = c.moves ? b.inverseMassAlong(p, c.side) : 0.0f;
    return c;
}

// At full compression the strut is solid: it closes on the ground no faster than brings it there by
// the end of the step, with the velocity as the other wheels' pushes left it, so two wheels landing
// together do not each stop the whole body.
void PhysicsWorld::Impl::bumpStop(WheelContact& c, float dt) {
    BodyRecord& b = *c.body;
    Vec3 p = c.hit.point;
    Vec3 relative = b.pointVelocity(p) - (c.ground ? c.ground->pointVelocity(p) : Vec3(0));
    float closing = -glm::dot(relative, c.normal);
    float allowed = std::max(c.toStop, 0.0f) / dt; // what brings the strut just to full compression
    float inverse = b.inverseMassAlong(p, c.normal);
    if (!(closing > allowed) || !(inverse > 0.0f))
        return;
    float j = (closing - allowed) / inverse;
    b.applyImpulse(c.normal * j, p);
    if (c.grounded)
        c.load += j / dt; // the tyre is pressed the harder
}

void PhysicsWorld::Impl::turnWheel(WheelContact& c, float h) {
    const WheelCollider& w = *c.wheel;
    c.spin += w.motorTorque * h / c.inertia;
    if (c.grounded) {
        BodyRecord& b = *c.body;
        Vec3 p = c.hit.point;
        auto relative = [&] {
            return b.pointVelocity(p) - (c.ground ? c.ground->pointVelocity(p) : Vec3(0));
        };
        float groundSpeed = glm::dot(relative(), c.along);
        if (!(c.moves && holdsStill(c, groundSpeed)))
            rollAgainst(c, groundSpeed);

        Vec3 v = relative();
        float lateral = glm::dot(v, c.side);
        float angle = std::atan2(lateral, std::max(std::fabs(glm::dot(v, c.along)), kSlipFloor));
        if (c.sideInverse > 0.0f) {
            float j = tyreImpulse(-lateral / c.sideInverse, angle, w.sidewaysFriction, c.subLoad);
            b.applyImpulse(c.side * j, p);
        }
        v = relative();
        groundSpeed = glm::dot(v, c.along);
        c.forwardSlip = slipOf(c.spin * w.radius, groundSpeed);
        c.sidewaysSlip = std::atan2(glm::dot(v, c.side), std::max(std::fabs(groundSpeed), kSlipFloor));
    } else {
        c.spin = braked(c.spin, c.brakeHold / c.inertia);
    }
    c.spin -= c.spin * std::min(1.0f, w.wheelDampingRate * h / c.inertia);
}

bool PhysicsWorld::Impl::holdsStill(WheelContact& c, float groundSpeed) {
    if (c.alongInverse <= 0.0f || std::fabs(c.spin) * c.inertia > c.brakeHold)
        return false;
    float j = tyreImpulse(-groundSpeed / c.alongInverse, slipOf(0.0f, groundSpeed), c.wheel->forwardFriction,
                          c.subLoad);
    if (std::fabs(j) * c.wheel->radius + std::fabs(c.spin) * c.inertia > c.brakeHold)
        return false;
    c.spin = 0.0f;
    c.body->applyImpulse(c.along * j, c.hit.point);
    return true;
}

void PhysicsWorld::Impl::rollAgainst(WheelContact& c, float groundSpeed) {
    float r = c.wheel->radius;
    float surface = c.spin * r;
    float needed = (surface - groundSpeed) / (r * r / c.inertia + c.alongInverse);
    float j = tyreImpulse(needed, slipOf(surface, groundSpeed), c.wheel->forwardFriction, c.subLoad);
    c.spin -= j * r / c.inertia;
    if (c.moves)
        c.body->applyImpulse(c.along * j, c.hit.point);
    c.spin = braked(c.spin, c.brakeHold / c.inertia);
}

} // namespace ks
