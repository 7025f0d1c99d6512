#pragma once
// HingeJoint2D: pins two bodies together at one point, free to turn (wheels, loose limbs).
#include "engine/physics2d/joint2d.h"

namespace ks {

/// A pivot at the anchors, with optional angle limits and motor. Its values are read when the link
/// is made.
class HingeJoint2D : public Joint2D {
public:
    KS_COMPONENT(HingeJoint2D)

    /// Limits of the connected body's angle relative to the own body, degrees.
    bool useLimits = false;
    float lowerAngle = 0.0f;
    float upperAngle = 0.0f;
    /// A motor turning the hinge at `motorSpeed` degrees per second with at most `maxMotorTorque` N m.
    bool useMotor = false;
    float motorSpeed = 0.0f;
    float maxMotorTorque = 10000.0f;
};

} // namespace ks
