#pragma once
// Collider2D: the shape a 2D body touches with; the base of the box and circle colliders.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ks {

class Rigidbody2D;

/// The outline a collider asks for, in its object's local x-y (before the object's scale).
struct ColliderShape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    /// Box width and height, metres.
    Vec2 size{1.0f, 1.0f};
    /// Circle radius, metres.
    float radius = 0.5f;
    /// Centre relative to the object, metres.
    Vec2 offset{0.0f, 0.0f};
    bool operator==(const ColliderShape2D&) const = default;
};

/// A 2D collider. It moves with the Rigidbody2D on its object or the nearest parent's; without one it
/// stands still as a static collider that follows its transform. Needs a Physics2DWorld.
class Collider2D : public Component {
public:
    KS_COMPONENT(Collider2D)

    /// Reports trigger enters and pushes nothing; may be switched at any time.
    bool isTrigger = false;
    /// Centre of the shape in the object's local x-y, metres.
    Vec2 offset{0.0f, 0.0f};
    /// Coulomb friction coefficient and restitution (0 to 1).
    float friction = 0.4f;
    float bounciness = 0.0f;

    /// The shape as it should be now.
    virtual ColliderShape2D shape() const = 0;
    /// The body this collider moves with, or nullptr for a lone static collider.
    Rigidbody2D* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;
};

} // namespace ks
