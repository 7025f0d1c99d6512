/*
 * Packs the present size and offset into a box shape, unscaled; the radius keeps its default.
 */
#include "engine/physics2d/box_collider2d.h"

namespace ks {

void BoxCollider2D::describe(Describe<BoxCollider2D>& d) {
    d.name("BoxCollider2D").inherit<Collider2D>();
}

ColliderShape2D BoxCollider2D::shape() const {
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Box;
    s.size = size;
    s.offset = offset;
    return s;
}

} // namespace ks
