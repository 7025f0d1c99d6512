/*
 * Holds a wheel's settings and the last physics step's result, and answers queries from them.
 * Enabling attaches the wheel to the physics world; each step then checks the values, reads
 * groundRay and the friction curves, and hands its result back through stepped. Until that first
 * result, ground queries cast a ray of their own, and after it they read the stored contact.
 */
#include "engine/physics/wheel_collider.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace ks {

void WheelCollider::describe(Describe<WheelCollider>& d) {
    d.name("WheelCollider")
        .field("radius", &WheelCollider::radius)
        .field("mass", &WheelCollider::mass)
        .field("suspensionDistance", &WheelCollider::suspensionDistance)
        .field("wheelDampingRate", &WheelCollider::wheelDampingRate)
        .field("motorTorque", &WheelCollider::motorTorque)
        .field("brakeTorque", &WheelCollider::brakeTorque)
        .field("steerAngle", &WheelCollider::steerAngle)
        .field("rpm", &WheelCollider::rpm_)
        .field("isGrounded", &WheelCollider::grounded_);
}

// Both curve ends must satisfy 0 < extremumSlip < asymptoteSlip, which checkValues ensures before
// a step, or the divisions below could be by zero.
float WheelFrictionCurve::evaluate(float slip) const {
    float s = std::fabs(slip);
    float value;
    if (s <= extremumSlip) {
        float t = s / extremumSlip;
        // With extremum slip 0.4 and value 1, slip 0.2 gives t = 0.5 and 1 x 0.5 x 1.5 = 0.75.
        value = extremumValue * t * (2.0f - t); // rises with zero slope at the extremum
    } else if (s >= asymptoteSlip) {
        value = asymptoteValue;
    } else {
        float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        // A smoothstep blend, flat at both ends so grip has no kink. From (0.4, 1) to (0.8, 0.5),
        // slip 0.6 gives t = 0.5 and 0.75.
        value = extremumValue + (asymptoteValue - extremumValue) * t * t * (3.0f - 2.0f * t);
    }
    return value * stiffness;
}

float WheelFrictionCurve::limit(float slip) const {
    return std::fabs(slip) <= extremumSlip ? extremumValue * stiffness : evaluate(slip);
}

bool WheelCollider::isGrounded() const {
    WheelHit ignored;
    return stepped_ ? grounded_ : probe(ignored);
}

bool WheelCollider::getGroundHit(WheelHit& hit) const {
    if (!stepped_)
        return probe(hit);
    if (!grounded_)
        return false;
    hit = hit_;
    return true;
}

WheelCollider::GroundRay WheelCollider::groundRay() const {
    const Transform& t = transform();
    Vec3 up = t.rotation() * kUp;
    // Radius 0.5 and suspension 0.3 give a ray of 1.3 starting 0.5 above the origin; it ends 0.8
    // below, at the tyre's bottom when fully extended.
    return {t.position() + up * radius, -up, suspensionDistance + 2.0f * radius, radius};
}

bool WheelCollider::probe(WheelHit& hit) const {
    PhysicsWorld* physics = PhysicsWorld::of(world());
    if (!physics || !enabled())
        return false;
    GroundRay ray = groundRay();
    auto found = physics->raycast(ray.from, ray.direction, ray.length, {physics->bodyAbove(*this), false});
    if (!found)
        return false;
    hit = WheelHit{};
    hit.point = found->point;
    hit.normal = found->normal;
    hit.collider = found->collider;
    return true;
}

void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
    const Transform& t = transform();
    Quat body = t.rotation();
    // travel_ is 0 before the first step, so the wheel is then placed at the origin.
    position = t.position() - (body * kUp) * travel_;
    // Applied right to left: spin about the axle, then steer, then the body's rotation. Swapping
    // the first two would make the axle wobble as the wheel spins.
    rotation = body * angleAxis(steerAngle, kUp) * glm::angleAxis(spinAngle_, kRight);
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    PhysicsWorld* physics = PhysicsWorld::of(world());
    return physics ? physics->bodyAbove(*this) : nullptr;
}

void WheelCollider::onEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::of(world()))
        physics->attach(*this);
}

void WheelCollider::onDisable() {
    grounded_ = false;
    // Makes ground queries probe afresh after re-enabling instead of reading an old contact; the
    // spin and travel are kept.
    stepped_ = false;
    if (PhysicsWorld* physics = PhysicsWorld::of(world()))
        physics->detach(*this);
}

void WheelCollider::stepped(float spin, float spinAngle, float travel, bool grounded, const WheelHit& hit) {
    spin_ = spin;
    spinAngle_ = spinAngle;
    travel_ = travel;
    grounded_ = grounded;
    stepped_ = true;
    hit_ = hit;
    // Radians per second to turns per minute: 10 rad/s is about 95.5 rpm.
    rpm_ = spin * (60.0f / 6.28318531f);
}

void WheelCollider::groundGone(const Collider& ground) {
    // hit_ holds a plain pointer, so it must be cleared before the collider's memory goes; only
    // addresses are compared.
    if (hit_.collider == &ground)
        hit_.collider = nullptr;
}

namespace {

bool finite(float v) {
    return std::isfinite(v);
}

bool curveUsable(const WheelFrictionCurve& c) {
    return finite(c.extremumSlip) && finite(c.extremumValue) && finite(c.asymptoteSlip) &&
           finite(c.asymptoteValue) && finite(c.stiffness) && c.extremumSlip > 0.0f &&
           c.asymptoteSlip > c.extremumSlip && c.stiffness >= 0.0f;
}

} // namespace

// Reports the first problem found, in the order tested. One flag covers all problems, so a
// different one arising before the values are usable again is not logged.
bool WheelCollider::checkValues(bool hasBody) {
    const char* problem = nullptr;
    if (!hasBody)
        problem = "needs a Rigidbody on its object or above it";
    else if (!(radius > 0.0f) || !finite(radius))
        problem = "radius must be above 0";
    else if (!(mass > 0.0f) || !finite(mass))
        problem = "mass must be above 0";
    else if (!(suspensionDistance >= 0.0f) || !finite(suspensionDistance))
        problem = "suspension distance must be 0 or more";
    else if (!finite(suspensionSpring.spring) || !finite(suspensionSpring.damper) ||
             !finite(suspensionSpring.targetPosition) || suspensionSpring.spring < 0.0f ||
             suspensionSpring.damper < 0.0f)
        problem = "suspension spring values must be numbers of 0 or more";
    else if (!curveUsable(forwardFriction) || !curveUsable(sidewaysFriction))
        problem = "friction curve needs 0 < extremum slip < asymptote slip and numbers throughout";
    else if (!finite(motorTorque) || !finite(brakeTorque) || !finite(steerAngle) || !finite(wheelDampingRate))
        problem = "motor torque, brake torque, steer angle and damping must be numbers";
    if (!problem) {
        warned_ = false;
        return true;
    }
    if (!warned_)
        log::warn("WheelCollider on '{}': {}; the wheel does nothing until fixed", name(), problem);
    warned_ = true;
    // Once the wheel has stepped, ground queries report it in the air while its values are bad.
    grounded_ = false;
    return false;
}

} // namespace ks
