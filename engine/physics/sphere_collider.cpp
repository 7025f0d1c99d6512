/*
 * Turns the radius and the object's scale into a ball that stays round under uneven scaling.
 */
#include "engine/physics/sphere_collider.h"

#include <cmath>

namespace ks {

void SphereCollider::describe(Describe<SphereCollider>& d) {
    describeCollider(d);
    d.name("SphereCollider").field("radius", &SphereCollider::radius);
}

ShapeForm SphereCollider::shape(Vec3 lossyScale, const char*& problem) const {
    Vec3 s = glm::abs(lossyScale);
    // Radius 0.5 under scale (1, -3, 2) gives 1.5.
    float r = radius * std::max(s.x, std::max(s.y, s.z));
    // Written negated so that NaN is refused too.
    if (!(r > 0.0f) || !std::isfinite(r)) {
        problem = "sphere radius must be above 0";
        return {};
    }
    return {ShapeKind::Sphere, Vec3(r, 0, 0), center * lossyScale};
}

} // namespace ks
