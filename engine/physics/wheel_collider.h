#pragma once
// WheelCollider: a suspended wheel with a slip-based tyre that drives, brakes and carries its rigid body.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ks {

class Collider;
class Rigidbody;

/// Tyre grip against slip: rises to the extremum, then falls to the asymptote and stays there. The
/// values multiply the wheel's normal load.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    /// Multiplies every value of the curve.
    float stiffness = 1.0f;

    /// Grip at a slip (its magnitude counts), stiffness included.
    float evaluate(float slip) const;
    /// Grip the tyre can hold at a slip: the extremum while it still sticks, the curve once it slides.
    float limit(float slip) const;
    bool operator==(const WheelFrictionCurve&) const = default;
};

/// The suspension spring: newtons per metre, newton seconds per metre, and the rest point as a share of
/// the suspension distance (0 fully extended, 1 fully compressed).
struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;
};

/// Where and how a wheel touches the ground, as of the last physics step.
struct WheelHit {
    /// Contact point, world metres.
    Vec3 point{0, 0, 0};
    /// Ground normal.
    Vec3 normal{0, 1, 0};
    /// The ground's collider; null once that collider is gone.
    Collider* collider = nullptr;
    /// (wheel surface speed - ground speed along the wheel's forward) / the larger speed; positive while
    /// the wheel spins faster than the ground.
    float forwardSlip = 0.0f;
    /// Angle of the ground velocity against the wheel's forward, radians, signed like the sideways speed.
    float sidewaysSlip = 0.0f;
    /// Suspension force pressing the tyre on the ground, newtons.
    float force = 0.0f;
};

/// Lives on a child object of a Rigidbody; the wheel hangs from the object's origin along its local
/// down and rolls along its local forward, turned about its up by the steer angle.
class WheelCollider : public Component {
public:
    KS_COMPONENT(WheelCollider)
    /// Wheel radius, metres; must be above 0.
    float radius = 0.5f;
    /// Wheel mass, kilograms: its spin inertia is mass x radius^2 / 2.
    float mass = 20.0f;
    /// Suspension travel, metres.
    float suspensionDistance = 0.3f;
    /// Spin damping, newton metre seconds.
    float wheelDampingRate = 0.25f;
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    /// Drive torque on the wheel, newton metres; kept until changed.
    float motorTorque = 0.0f;
    /// Brake torque, newton metres; slows the spin towards 0, never past it.
    float brakeTorque = 0.0f;
    /// Steer angle about the object's up, degrees.
    float steerAngle = 0.0f;

    /// Signed spin, revolutions per minute (positive rolling forward).
    float rpm() const { return rpm_; }
    /// Whether the wheel touched the ground in the last physics step; before its first step, whether
    /// it touches it where it stands now (a new bike is not taken for one in the air).
    bool isGrounded() const;
    /// The last step's ground contact (before the first step, the present one, without load or slip);
    /// false when the wheel is in the air.
    bool getGroundHit(WheelHit& hit) const;
    /// The wheel's centre and rotation (spin and steer included) for its visual model.
    void getWorldPose(Vec3& position, Quat& rotation) const;
    /// The body the wheel carries, or nullptr.
    Rigidbody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

    // Used by the physics world.
    /// Spin, radians per second.
    float spin() const { return spin_; }
    /// Spin angle, radians in [0, 2 pi).
    float spinAngle() const { return spinAngle_; }
    /// The ray along which the wheel finds the ground: from the top of the tyre at full compression
    /// (`lift` metres above the origin) down through the travel and the tyre, so a tyre that has sunk
    /// into the ground still finds it (a ray that starts inside a collider finds nothing).
    struct GroundRay {
        Vec3 from;
        Vec3 direction;
        float length;
        float lift;
    };
    GroundRay groundRay() const;
    /// Stores one step's result; `travel` is how far the wheel hangs below the origin, metres.
    void stepped(float spin, float spinAngle, float travel, bool grounded, const WheelHit& hit);
    /// The collider the wheel last stood on is gone: until the next step its hit names no collider.
    void groundGone(const Collider& ground);
    /// Warns once per kind of bad value until the values are usable again.
    bool checkValues(bool hasBody);

private:
    bool probe(WheelHit& hit) const;
    float spin_ = 0.0f;
    float spinAngle_ = 0.0f;
    float rpm_ = 0.0f;
    float travel_ = 0.0f;
    bool grounded_ = false;
    bool stepped_ = false;
    bool warned_ = false;
    WheelHit hit_;
};

} // namespace ks
