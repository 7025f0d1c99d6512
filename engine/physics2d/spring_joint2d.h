#pragma once
// SpringJoint2D: keeps two bodies near a distance with a spring.
#include "engine/physics2d/joint2d.h"

namespace ks {

/// A spring between the two anchors. Its values are read when the link is made.
class SpringJoint2D : public Joint2D {
public:
    KS_COMPONENT(SpringJoint2D)
    SpringJoint2D() { autoConfigureConnectedAnchor = false; }

    /// Rest length, metres; when `autoConfigureDistance` the anchors' distance at link time.
    float distance = 1.0f;
    bool autoConfigureDistance = true;
    /// Oscillation frequency in hertz (0: a rigid rod) and damping ratio (0 to 1).
    float frequency = 1.0f;
    float dampingRatio = 0.0f;
};

} // namespace ks
