#pragma once
// Collider: the shape an object takes in the physics world, on its nearest rigid body or static.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ks {

class Rigidbody;

/// The kinds of shape a collider can have.
enum class ShapeKind { None, Box, Sphere, Capsule, Mesh };

/// What a collider asks the physics world to build, in world units (lossy scale applied).
struct ShapeForm {
    ShapeKind kind = ShapeKind::None;
    /// Box: half extents; sphere: (radius, 0, 0); capsule: (radius, half length of the straight part, 0).
    Vec3 size{0, 0, 0};
    /// Offset of the shape from the object's origin, in the object's axes, metres.
    Vec3 offset{0, 0, 0};
    /// Capsule: the local axis it runs along (0 x, 1 y, 2 z).
    int axis = 1;
    /// Changes whenever a mesh collider's triangles change.
    int revision = 0;
    bool operator==(const ShapeForm&) const = default;
};

/// Base of every collider. Takes part only while enabled on an active object; a collider belongs to
/// the nearest enabled Rigidbody up the hierarchy, or is static when there is none.
class Collider : public Component {
public:
    /// A trigger reports overlaps (onTriggerEnter/Stay/Exit) and never pushes anything.
    bool isTrigger = false;
    /// Centre of the shape in the object's local space (scaled with it), metres.
    Vec3 center{0, 0, 0};

    /// The rigid body this collider moves with, or nullptr when it is static.
    Rigidbody* attachedRigidbody() const;
    /// The shape to build for a lossy scale, or kind None (with `problem` naming the fault) when the values
    /// are unusable.
    virtual ShapeForm shape(Vec3 lossyScale, const char*& problem) const = 0;
    /// Volume of the shape at unit scale, cubic metres (weights the automatic centre of mass).
    virtual float volume() const = 0;

    void onEnable() override;
    void onDisable() override;
};

/// Registers the fields every collider class shares.
template <class T> void describeCollider(Describe<T>& d) {
    d.field("isTrigger", static_cast<bool T::*>(&Collider::isTrigger))
        .field("center", static_cast<Vec3 T::*>(&Collider::center));
}

/// A collider pushed against another in one step (valid during the hook only).
struct ContactPoint {
    /// World point, metres.
    Vec3 point{0, 0, 0};
    /// World normal, pointing from the other collider towards this one.
    Vec3 normal{0, 1, 0};
    /// Negative when the shapes overlap, metres.
    float separation = 0.0f;
};

/// What onCollisionEnter receives: the other side of a new contact.
struct Collision {
    /// The other collider.
    Collider* collider = nullptr;
    /// The other collider's rigid body, or nullptr when it is static.
    Rigidbody* rigidbody = nullptr;
    /// Velocity of the other side relative to this one at the first contact point, metres per second.
    Vec3 relativeVelocity{0, 0, 0};
    /// The contact points of this pair in the step.
    std::vector<ContactPoint> contacts;

    /// The other collider's object.
    Object& gameObject() const { return collider->object(); }
    /// The other collider's object's tag.
    const std::string& tag() const;
};

} // namespace ks
