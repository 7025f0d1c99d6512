/*
 * Packs the present radius and offset into a circle shape, unscaled and without checking the
 * radius; size keeps its default.
 */
#include "engine/physics2d/circle_collider2d.h"

namespace ks {

void CircleCollider2D::describe(Describe<CircleCollider2D>& d) {
    d.name("CircleCollider2D").inherit<Collider2D>().field("radius", &CircleCollider2D::radius);
}

ColliderShape2D CircleCollider2D::shape() const {
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Circle;
    s.radius = radius;
    s.offset = offset;
    return s;
}

} // namespace ks
