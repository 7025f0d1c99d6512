#pragma once
// Rigidbody: makes an object move under forces, gravity and contacts, or be moved (kinematic).
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ks {

/// Axes a body may not move or turn along, in world axes; flags combine with |.
enum RigidbodyConstraints : int {
    FreezeNone = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

/// How addForce and addTorque read their value.
enum class ForceMode {
    /// Newtons (newton metres), acting over the next fixed step; divided by mass (inertia).
    Force,
    /// Newton seconds, at once; divided by mass (inertia).
    Impulse,
    /// Metres (radians) per second, at once; mass ignored.
    VelocityChange,
    /// Metres (radians) per second squared, over the next fixed step; mass ignored.
    Acceleration,
};

/// The values a body takes into the next physics step; what calls add up between steps.
struct BodyCommands {
    /// Linear velocity change, m/s.
    Vec3 linear{0, 0, 0};
    /// Angular impulse (world), N m s; divided by the inertia at the step.
    Vec3 angularImpulse{0, 0, 0};
    /// Angular velocity change (world), rad/s.
    Vec3 angular{0, 0, 0};
    bool any() const;
};

class Rigidbody : public Component {
public:
    KS_COMPONENT(Rigidbody)
    /// Kilograms; must be above 0.
    float mass = 1.0f;
    /// Linear damping per second: each step the velocity is multiplied by 1 / (1 + drag x 0.02).
    float drag = 0.0f;
    /// Angular damping per second, the same way.
    float angularDrag = 0.05f;
    /// Whether gravity pulls the body.
    bool useGravity = true;
    /// A kinematic body is moved only by its transform or movePosition/moveRotation, and pushes others.
    bool isKinematic = false;
    /// RigidbodyConstraints flags.
    int constraints = FreezeNone;

    /// Linear velocity, m/s; a set takes effect at the next physics step.
    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 v);
    /// Angular velocity in world axes, radians per second.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 w);
    /// Centre of mass in the object's axes relative to its origin, metres (unscaled). Until set it
    /// follows the colliders (their volume-weighted centre).
    Vec3 centerOfMass() const { return centerOfMass_; }
    void setCenterOfMass(Vec3 local);
    /// Returns the centre of mass to the automatic one.
    void resetCenterOfMass();
    /// Whether the centre of mass was set by code.
    /// The centre of mass in world space, metres.
    Vec3 worldCenterOfMass() const;
    /// The velocity of the body at a world point, m/s.
    Vec3 getPointVelocity(Vec3 worldPoint) const;
    /// True while the physics world lets the body rest.
    bool isSleeping() const { return sleeping_; }
    /// Wakes a resting body.
    void wakeUp();

    /// Adds a force in world axes (see ForceMode).
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Adds a force in the body's own axes.
    void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Adds a torque in world axes.
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Adds a torque in the body's own axes.
    void addRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Adds a force in world axes at a world point (also turning the body).
    void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    /// Moves the body to a world position at the next physics step (kinematic: sweeping, pushing others).
    void movePosition(Vec3 position);
    /// Turns the body to a world rotation at the next physics step.
    void moveRotation(Quat rotation);

    void onEnable() override;
    void onDisable() override;

    // Used by the physics world.
    /// Takes the commands gathered since the last step.
    BodyCommands takeCommands();
    /// Takes the velocity set by code since the last step.
    bool takeVelocitySet(Vec3& linear, Vec3& angular);
    std::optional<Vec3> takeMovePosition();
    std::optional<Quat> takeMoveRotation();
    /// Stores what the step produced.
    void stepped(Vec3 linear, Vec3 angular, bool sleeping);
    /// Stores the automatic centre of mass.
    void setAutomaticCenterOfMass(Vec3 local);
    /// Whether wakeUp was called since the last step.
    bool takeWake();

private:
    bool usable(Vec3 v, const char* what) const;

    Vec3 velocity_{0, 0, 0};
    Vec3 angularVelocity_{0, 0, 0};
    Vec3 centerOfMass_{0, 0, 0};
    Vec3 automaticCenter_{0, 0, 0};
    bool centerOfMassSet_ = false;
    bool velocitySet_ = false;
    bool sleeping_ = false;
    bool wake_ = false;
    BodyCommands commands_;
    std::optional<Vec3> movePosition_;
    std::optional<Quat> moveRotation_;
};

} // namespace ks
