/*
 * Collects what is asked of a rigid body until the physics step picks it up. Setters store values
 * and flags, force methods add to running sums, and the take methods hand each request over and
 * clear it, so it acts once. Afterwards stepped stores the resulting velocities and sleep state
 * for reading. Forces, velocities and positions that are not finite are refused with a warning and
 * leave the earlier state as it was.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace ks {

void Rigidbody::describe(Describe<Rigidbody>& d) {
    d.name("Rigidbody")
        .field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("constraints", &Rigidbody::constraints)
        .field("velocity", &Rigidbody::velocity_)
        .field("angularVelocity", &Rigidbody::angularVelocity_)
        .method("wakeUp", &Rigidbody::wakeUp);
}

bool BodyCommands::any() const {
    // Compares with exact zero, so forces that cancel out completely count as no command.
    return linear != Vec3(0) || angularImpulse != Vec3(0) || angular != Vec3(0);
}

bool Rigidbody::usable(Vec3 v, const char* what) const {
    if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z))
        return true;
    log::warn("Rigidbody on '{}': {} is not a number; ignored", name(), what);
    return false;
}

void Rigidbody::setVelocity(Vec3 v) {
    if (!usable(v, "velocity"))
        return;
    velocity_ = v;
    // The new value can be read back at once; the flag tells takeVelocitySet that it came from a
    // caller and not from the step.
    velocitySet_ = true;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    if (!usable(w, "angular velocity"))
        return;
    angularVelocity_ = w;
    velocitySet_ = true;
}

void Rigidbody::setCenterOfMass(Vec3 local) {
    if (!usable(local, "centre of mass"))
        return;
    centerOfMass_ = local;
    centerOfMassSet_ = true;
}

void Rigidbody::resetCenterOfMass() {
    centerOfMassSet_ = false;
    // Returns to the last automatic centre, which setAutomaticCenterOfMass keeps up to date even
    // while a centre set by hand is in force.
    centerOfMass_ = automaticCenter_;
}

void Rigidbody::setAutomaticCenterOfMass(Vec3 local) {
    automaticCenter_ = local;
    if (!centerOfMassSet_)
        centerOfMass_ = local;
}

Vec3 Rigidbody::worldCenterOfMass() const {
    // Only rotation and position are applied: the centre is in metres along the object's axes and
    // does not grow with its scale.
    return transform().position() + transform().rotation() * centerOfMass_;
}

Vec3 Rigidbody::getPointVelocity(Vec3 worldPoint) const {
    // Adds the spin's share, angular velocity × arm. Spinning at (0, 2, 0), a point 1 metre along
    // x from the centre of mass gains (0, 0, -2).
    return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

void Rigidbody::wakeUp() {
    wake_ = true;
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    if (!usable(force, "force"))
        return;
    // Mass is read now: the step turns the sum into one velocity change.
    float inverseMass = mass > 0.0f && std::isfinite(mass) ? 1.0f / mass : 0.0f;
    // Each mode ends as a change of velocity: an impulse of 10 on a mass of 5 adds 2 metres per
    // second. A mass that is zero, negative or not finite makes Force and Impulse add nothing,
    // while the other two modes do not look at mass.
    switch (mode) {
    case ForceMode::Force:
        commands_.linear += force * (World::kFixedStep * inverseMass);
        break;
    case ForceMode::Impulse:
        commands_.linear += force * inverseMass;
        break;
    case ForceMode::VelocityChange:
        commands_.linear += force;
        break;
    case ForceMode::Acceleration:
        commands_.linear += force * World::kFixedStep;
        break;
    }
}

void Rigidbody::addRelativeForce(Vec3 force, ForceMode mode) {
    // Uses the rotation at the time of the call; turning the object later does not turn a force
    // already added.
    addForce(transform().rotation() * force, mode);
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    if (!usable(torque, "torque"))
        return;
    // Two sums are kept because inertia is not applied here: Force and Impulse collect angular
    // impulse, while the other modes collect a plain change of angular velocity.
    switch (mode) {
    case ForceMode::Force:
        commands_.angularImpulse += torque * World::kFixedStep;
        break;
    case ForceMode::Impulse:
        commands_.angularImpulse += torque;
        break;
    case ForceMode::VelocityChange:
        commands_.angular += torque;
        break;
    case ForceMode::Acceleration:
        commands_.angular += torque * World::kFixedStep;
        break;
    }
}

void Rigidbody::addRelativeTorque(Vec3 torque, ForceMode mode) {
    addTorque(transform().rotation() * torque, mode);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    // Both values are checked before anything is added, so a bad point cannot leave the push
    // applied without its torque.
    if (!usable(force, "force") || !usable(worldPoint, "force position"))
        return;
    addForce(force, mode);
    // The torque is arm × force about the centre of mass: a force of (0, 0, 4) applied 1 metre
    // along x gives (0, -4, 0). A force through the centre gives none.
    addTorque(glm::cross(worldPoint - worldCenterOfMass(), force), mode);
}

void Rigidbody::movePosition(Vec3 position) {
    // A later call before the step replaces the earlier target; targets do not add up.
    if (usable(position, "position"))
        movePosition_ = position;
}

void Rigidbody::moveRotation(Quat rotation) {
    // A quaternion of length zero has no direction and cannot be normalized, so it is refused
    // together with values that are not finite.
    if (std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w) && glm::length(rotation) > 0.0f)
        moveRotation_ = glm::normalize(rotation);
    else
        log::warn("Rigidbody on '{}': rotation is not usable; ignored", name());
}

void Rigidbody::onEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::of(world()))
        physics->attach(*this);
}

void Rigidbody::onDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::of(world()))
        physics->detach(*this);
}

BodyCommands Rigidbody::takeCommands() {
    BodyCommands c = commands_;
    // Cleared on reading, otherwise the same forces would act again in the next step.
    commands_ = {};
    return c;
}

bool Rigidbody::takeVelocitySet(Vec3& linear, Vec3& angular) {
    if (!velocitySet_)
        return false;
    velocitySet_ = false;
    // Both velocities are handed over even if only one was set; the other is the value last
    // stored.
    linear = velocity_;
    angular = angularVelocity_;
    return true;
}

std::optional<Vec3> Rigidbody::takeMovePosition() {
    return std::exchange(movePosition_, std::nullopt);
}

std::optional<Quat> Rigidbody::takeMoveRotation() {
    return std::exchange(moveRotation_, std::nullopt);
}

bool Rigidbody::takeWake() {
    return std::exchange(wake_, false);
}

void Rigidbody::stepped(Vec3 linear, Vec3 angular, bool sleeping) {
    // Written straight to the fields and not through the setters, so that the step's own result
    // does not come back as a caller's request.
    velocity_ = linear;
    angularVelocity_ = angular;
    sleeping_ = sleeping;
}

} // namespace ks
