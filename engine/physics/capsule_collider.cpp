/*
 * Turns the capsule's fields into a scaled shape form, or a problem message when they are
 * unusable, and computes its volume from the unscaled fields.
 */
#include "engine/physics/capsule_collider.h"

#include <cmath>

namespace ks {

void CapsuleCollider::describe(Describe<CapsuleCollider>& d) {
    describeCollider(d);
    d.name("CapsuleCollider")
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
}

ShapeForm CapsuleCollider::shape(Vec3 lossyScale, const char*& problem) const {
    if (direction < 0 || direction > 2) {
        problem = "capsule direction must be 0, 1 or 2";
        return {};
    }
    Vec3 s = glm::abs(lossyScale);
    int a = direction;
    float along = s[a];
    // The larger cross-axis scale keeps the section round: scale (1, 2, 3) on y gives r 1.5,
    // straight 1 with the defaults.
    float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    float r = radius * across;
    float straight = std::max(height * along - 2.0f * r, 0.0f);
    // The negated test also rejects a NaN radius.
    if (!(r > 0.0f) || !std::isfinite(r + straight)) {
        problem = "capsule radius must be above 0";
        return {};
    }
    // Half the straight part is stored; the centre keeps the scale's sign, so mirroring moves it.
    ShapeForm form{ShapeKind::Capsule, Vec3(r, straight * 0.5f, 0), center * lossyScale};
    form.axis = a;
    return form;
}

float CapsuleCollider::volume() const {
    float straight = std::max(height - 2.0f * radius, 0.0f);
    return 3.14159265f * radius * radius * (straight + radius * 4.0f / 3.0f);
}

} // namespace ks
