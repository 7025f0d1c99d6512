/*
 * Stores a triangle mesh and checks it whenever a shape is asked for: setMesh takes any data, and
 * shape reports the first fault it finds.
 */
#include "engine/physics/mesh_collider.h"

#include <cmath>

namespace ks {

void MeshCollider::describe(Describe<MeshCollider>& d) {
    describeCollider(d);
    d.name("MeshCollider");
}

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    // The revision travels in the ShapeForm and takes part in its comparison, so new triangles at
    // an unchanged scale still make a different form.
    ++revision_;
}

ShapeForm MeshCollider::shape(Vec3 lossyScale, const char*& problem) const {
    if (indices_.empty() || indices_.size() % 3 != 0) {
        problem = "mesh needs three indices per triangle";
        return {};
    }
    for (int i : indices_)
        if (i < 0 || i >= static_cast<int>(vertices_.size())) {
            problem = "mesh index out of range";
            return {};
        }
    for (Vec3 v : vertices_)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            problem = "mesh vertex is not a number";
            return {};
        }
    // A NaN or infinity in one component carries into the sum, so one test covers all three.
    // Negative scales pass.
    if (!std::isfinite(lossyScale.x + lossyScale.y + lossyScale.z) || lossyScale.x == 0.0f ||
        lossyScale.y == 0.0f || lossyScale.z == 0.0f) {
        problem = "mesh scale must not be 0";
        return {};
    }
    ShapeForm form{ShapeKind::Mesh, lossyScale, Vec3(0)};
    form.revision = revision_;
    return form;
}

} // namespace ks
