#include "engine/render/bounds.h"

#include <cmath>

namespace ks {

void Bounds::encapsulate(Vec3 p) {
    if (empty) {
        min = max = p;
        empty = false;
        return;
    }
    min = glm::min(min, p);
    max = glm::max(max, p);
}

Bounds Bounds::transformed(const Mat4& m) const {
    if (empty)
        return *this;
    // Centre and extents form: the new extents are |M| times the old ones (Arvo's method).
    Vec3 c = Vec3(m * Vec4(center(), 1.0f));
    Vec3 e = extents();
    Vec3 out{0, 0, 0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            out[row] += std::fabs(m[col][row]) * e[col];
    Bounds b;
    b.min = c - out;
    b.max = c + out;
    b.empty = false;
    return b;
}

} // namespace ks
