#pragma once
// MeshCollider: a static triangle mesh (roads, ramps, terrain pieces).
#include <vector>

#include "engine/physics/collider.h"

namespace ks {

/// Takes part only as a static collider or a trigger-less part of a kinematic body; on a moving
/// (non-kinematic) body it is left out with a warning.
class MeshCollider : public Collider {
public:
    KS_COMPONENT(MeshCollider)

    /// Replaces the triangles: vertices in local space (metres), three indices per triangle.
    void setMesh(std::vector<Vec3> vertices, std::vector<int> indices);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

    ShapeForm shape(Vec3 lossyScale, const char*& problem) const override;
    float volume() const override { return 0.0f; }

private:
    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
    int revision_ = 0;
};

} // namespace ks
