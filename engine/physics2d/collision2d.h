#pragma once
// Collision2D: what a component learns when one of its solid 2D colliders starts touching another.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics2d/collider2d.h"

namespace ks {

class Rigidbody2D;

/// One new contact, seen from the object receiving it; valid only during the hook call.
struct Collision2D {
    /// The other side's collider.
    Collider2D* collider = nullptr;
    /// The receiver's own collider.
    Collider2D* otherCollider = nullptr;
    /// The other side's body, or nullptr for a lone static collider.
    Rigidbody2D* rigidbody = nullptr;
    /// A world point of the contact, metres.
    Vec2 point{0.0f, 0.0f};
    /// Unit normal pointing from the other side towards the receiver.
    Vec2 normal{0.0f, 0.0f};
    /// The other side's velocity minus the receiver's at the contact, metres per second.
    Vec2 relativeVelocity{0.0f, 0.0f};

    /// The other side's object and tag.
    Object& object() const { return collider->object(); }
    const std::string& tag() const { return collider->object().tag(); }
};

} // namespace ks
