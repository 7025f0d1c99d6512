/*
 * Turns a box's edge lengths and its object's scale into the half extents and offset of a physics
 * shape.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

namespace ks {

void BoxCollider::describe(Describe<BoxCollider>& d) {
    describeCollider(d);
    d.name("BoxCollider").field("size", &BoxCollider::size);
}

ShapeForm BoxCollider::shape(Vec3 lossyScale, const char*& problem) const {
    // The absolute scale keeps a mirrored box positive: size 2 at scale -3 gives 3.
    Vec3 half = size * glm::abs(lossyScale) * 0.5f;
    // The negated test also catches NaN.
    if (!(half.x > 0.0f && half.y > 0.0f && half.z > 0.0f) || !std::isfinite(half.x + half.y + half.z)) {
        problem = "box size must be above 0 on every axis";
        return {};
    }
    return {ShapeKind::Box, half, center * lossyScale};
}

} // namespace ks
