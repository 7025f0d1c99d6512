/*
 * Registers the spring's rest length, frequency and damping under their field names, on top of
 * what Joint2D describes for itself.
 */
#include "engine/physics2d/spring_joint2d.h"

namespace ks {

void SpringJoint2D::describe(Describe<SpringJoint2D>& d) {
    d.name("SpringJoint2D")
        .inherit<Joint2D>()
        .field("distance", &SpringJoint2D::distance)
        .field("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance)
        .field("frequency", &SpringJoint2D::frequency)
        .field("dampingRatio", &SpringJoint2D::dampingRatio);
}

} // namespace ks
