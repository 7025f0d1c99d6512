/*
 * Extracts six inward-facing planes from a view-projection matrix and rejects a box once it lies
 * wholly behind one of them; a box near a corner of the volume may pass though it is outside.
 */
#include "engine/render/frustum.h"

#include <cmath>

namespace ks {

Frustum Frustum::fromMatrix(const Mat4& m) {
    // Rows of the matrix (glm is column-major: m[col][row]).
    auto row = [&](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    Frustum f;
    Vec4 w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        // Clip space keeps -w <= x <= w, so w + x >= 0 and w - x >= 0 are the two planes of an
        // axis.
        f.planes_[axis * 2] = w + row(axis);
        f.planes_[axis * 2 + 1] = w - row(axis);
    }
    for (Vec4& p : f.planes_) {
        float len = glm::length(Vec3(p));
        if (len > 0.0f)
            p /= len;
    }
    return f;
}

bool Frustum::intersects(const Bounds& box) const {
    if (box.empty)
        return false;
    Vec3 c = box.center();
    Vec3 e = box.extents();
    for (const Vec4& p : planes_) {
        Vec3 n(p);
        // The box's half-size along the normal: extents (1, 2, 3) against normal (0, 1, 0) reach
        // 2.
        float reach = std::fabs(n.x) * e.x + std::fabs(n.y) * e.y + std::fabs(n.z) * e.z;
        if (glm::dot(n, c) + p.w + reach < 0.0f)
            return false;
    }
    return true;
}

} // namespace ks
