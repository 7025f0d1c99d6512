#pragma once
// Rigidbody2D: puts its object under 2D physics in the scene's x-y plane (z kept, rotation about z).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ks {

/// How a 2D body moves: by forces and gravity, only by its transform and velocity, or not at all.
enum class BodyType2D { Dynamic, Kinematic, Static };

/// A 2D body; the colliders on its object and below it move with it. Needs a Physics2DWorld.
class Rigidbody2D : public Component {
public:
    KS_COMPONENT(Rigidbody2D)

    /// Dynamic, kinematic or static; may be switched at any time, taking effect at the next step.
    BodyType2D bodyType = BodyType2D::Dynamic;
    /// Mass in kilograms, whatever the colliders' sizes; 0 or less is refused with a warning.
    float mass = 1.0f;
    /// Multiplier of the world's gravity.
    float gravityScale = 1.0f;
    /// Linear and angular damping, per second.
    float linearDrag = 0.0f;
    float angularDrag = 0.05f;
    /// Keeps the body from turning.
    bool freezeRotation = false;

    /// Velocity in metres per second, as of the last step (or as last set).
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v);
    /// Angular velocity in degrees per second about z.
    float angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(float degreesPerSecond);
    /// A force in newtons along world axes, applied during the next step.
    void addForce(Vec2 force) { force_ += force; }

    /// Convenience: switches between dynamic and kinematic.
    bool isKinematic() const { return bodyType == BodyType2D::Kinematic; }
    void setKinematic(bool on) { bodyType = on ? BodyType2D::Kinematic : BodyType2D::Dynamic; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics2DWorld;
    Vec2 velocity_{0.0f, 0.0f};
    float angularVelocity_ = 0.0f;
    bool velocitySet_ = false;
    Vec2 force_{0.0f, 0.0f};
};

} // namespace ks
