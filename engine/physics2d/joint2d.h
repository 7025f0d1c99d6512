#pragma once
// Joint2D: a link between the Rigidbody2D on its object and a connected body; the base of the spring
// and hinge joints.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics2d/rigidbody2d.h"

namespace ks {

/// A 2D joint. Its own body is the Rigidbody2D on its object. Without a live connected body it links
/// nothing (a warning is logged once); destroying the component removes the link at once.
class Joint2D : public Component {
public:
    KS_COMPONENT(Joint2D)

    /// The body at the other end.
    Handle<Rigidbody2D> connectedBody;
    /// The joint's point on its own body, in its object's local x-y, metres.
    Vec2 anchor{0.0f, 0.0f};
    /// The joint's point on the connected body, in that object's local x-y, metres.
    Vec2 connectedAnchor{0.0f, 0.0f};
    /// Sets `connectedAnchor` to where `anchor` lies on the connected body when the link is made.
    bool autoConfigureConnectedAnchor = true;
    /// Whether the two linked bodies still collide with each other.
    bool enableCollision = false;

    /// True while the joint links two bodies in the physics world.
    bool linked() const;

    void onEnable() override;
    void onDisable() override;
};

} // namespace ks
