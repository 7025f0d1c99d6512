#pragma once
// Bounds: an axis-aligned box in metres, used for culling and for fitting shadow maps.
#include "engine/core/math.h"

namespace ks {

struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};
    /// True until the first point is added.
    bool empty = true;

    /// Grows the box to hold `p`.
    void encapsulate(Vec3 p);
    Vec3 center() const { return (min + max) * 0.5f; }
    /// Half the size on each axis.
    Vec3 extents() const { return (max - min) * 0.5f; }
    /// The box around this box's eight corners moved by `m`.
    Bounds transformed(const Mat4& m) const;
};

} // namespace ks
