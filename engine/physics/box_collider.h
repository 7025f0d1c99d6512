#pragma once
// BoxCollider: an axis-aligned box in the object's space.
#include "engine/physics/collider.h"

namespace ks {

class BoxCollider : public Collider {
public:
    KS_COMPONENT(BoxCollider)
    /// Edge lengths in the object's local space, metres; each must be above 0.
    Vec3 size{1, 1, 1};

    ShapeForm shape(Vec3 lossyScale, const char*& problem) const override;
    float volume() const override { return size.x * size.y * size.z; }
};

} // namespace ks
