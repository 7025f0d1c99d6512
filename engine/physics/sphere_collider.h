#pragma once
// SphereCollider: a ball in the object's space.
#include "engine/physics/collider.h"

namespace ks {

class SphereCollider : public Collider {
public:
    KS_COMPONENT(SphereCollider)
    /// Radius, metres (scaled by the largest axis of the lossy scale); must be above 0.
    float radius = 0.5f;

    ShapeForm shape(Vec3 lossyScale, const char*& problem) const override;
    float volume() const override { return 4.18879f * radius * radius * radius; }
};

} // namespace ks
