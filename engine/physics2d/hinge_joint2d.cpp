/*
 * Registers the hinge's limit and motor settings by name on top of those inherited from Joint2D;
 * the physics world's createLink turns them into a Box2D joint.
 */
#include "engine/physics2d/hinge_joint2d.h"

namespace ks {

void HingeJoint2D::describe(Describe<HingeJoint2D>& d) {
    d.name("HingeJoint2D")
        .inherit<Joint2D>()
        .field("useLimits", &HingeJoint2D::useLimits)
        .field("lowerAngle", &HingeJoint2D::lowerAngle)
        .field("upperAngle", &HingeJoint2D::upperAngle)
        .field("useMotor", &HingeJoint2D::useMotor)
        .field("motorSpeed", &HingeJoint2D::motorSpeed)
        .field("maxMotorTorque", &HingeJoint2D::maxMotorTorque);
}

} // namespace ks
