#pragma once
// CircleCollider2D: a round collider (wheels, heads, loose parts).
#include "engine/physics2d/collider2d.h"

namespace ks {

/// A circle of `radius` (metres, times the larger of the object's x and y scale) centred at `offset`.
/// A zero or negative radius is refused with a warning and collides with nothing.
class CircleCollider2D : public Collider2D {
public:
    KS_COMPONENT(CircleCollider2D)

    /// Radius, metres.
    float radius = 0.5f;

    ColliderShape2D shape() const override;
};

} // namespace ks
