#pragma once
// CapsuleCollider: a cylinder with round ends along one local axis.
#include "engine/physics/collider.h"

namespace ks {

class CapsuleCollider : public Collider {
public:
    KS_COMPONENT(CapsuleCollider)
    /// Radius, metres; must be above 0.
    float radius = 0.5f;
    /// Full length including both round ends, metres; below 2 x radius it is a sphere.
    float height = 2.0f;
    /// The local axis the capsule runs along: 0 = x, 1 = y, 2 = z.
    int direction = 1;

    ShapeForm shape(Vec3 lossyScale, const char*& problem) const override;
    float volume() const override;
};

} // namespace ks
