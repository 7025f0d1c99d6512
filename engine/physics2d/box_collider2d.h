#pragma once
// BoxCollider2D: a rectangle collider.
#include "engine/physics2d/collider2d.h"

namespace ks {

/// A box of `size` (metres, before the object's scale) centred at `offset`. A zero or negative size
/// is refused with a warning and collides with nothing.
class BoxCollider2D : public Collider2D {
public:
    KS_COMPONENT(BoxCollider2D)

    /// Width and height, metres.
    Vec2 size{1.0f, 1.0f};

    ColliderShape2D shape() const override;
};

} // namespace ks
