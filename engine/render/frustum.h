#pragma once
// Frustum: the six planes of a camera's view volume, for culling boxes before drawing.
#include "engine/core/math.h"
#include "engine/render/bounds.h"

namespace ks {

class Frustum {
public:
    /// The planes of a view-projection matrix (clip z from -w to w).
    static Frustum fromMatrix(const Mat4& viewProjection);
    /// False only when the box lies wholly outside one plane; an empty box is never visible.
    bool intersects(const Bounds& box) const;

private:
    /// Each plane as (normal, distance) with the inside where dot(n, p) + d >= 0.
    Vec4 planes_[6];
};

} // namespace ks
