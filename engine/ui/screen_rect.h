#pragma once
// ScreenRect: where a laid-out UI rectangle sits on the screen, as an affine frame around its pivot.
#include <optional>

#include <glm/mat2x2.hpp>

#include "engine/core/math.h"

namespace ks {

using Mat2 = glm::mat2;

struct ScreenRect {
    /// The pivot, in screen pixels from the bottom-left corner.
    Vec2 origin{0, 0};
    /// Screen pixels per local unit along the rect's own x and y (rotation and scale).
    Mat2 axes{1.0f};
    /// Size in the rect's local units (reference pixels under a scaled canvas).
    Vec2 size{0, 0};
    /// Pivot as a fraction of the size, (0, 0) bottom-left.
    Vec2 pivot{0.5f, 0.5f};

    /// Local corner positions relative to the pivot.
    Vec2 localMin() const { return -pivot * size; }
    Vec2 localMax() const { return (Vec2(1.0f) - pivot) * size; }
    /// A local point (relative to the pivot) on the screen.
    Vec2 toScreen(Vec2 local) const { return origin + axes * local; }
    /// A screen point in local units relative to the pivot; nullopt when the frame is degenerate.
    std::optional<Vec2> toLocal(Vec2 screen) const;
    /// True when the screen point lies inside the rect (edges included); never for an empty rect.
    bool contains(Vec2 screen) const;
    /// True when the rect has no area on the screen.
    bool empty() const;
    /// Counter-clockwise turn of the rect on the screen, degrees.
    float rotation() const;
    /// Screen pixels per local unit along x and y.
    Vec2 scale() const;
    /// The unrotated screen box that, turned by rotation() about origin, is the rect.
    Vec2 screenMin() const { return origin + localMin() * scale(); }
    Vec2 screenMax() const { return origin + localMax() * scale(); }
    /// The rect's centre on the screen.
    Vec2 centre() const { return toScreen((localMin() + localMax()) * 0.5f); }
    /// The screen-aligned box around the turned rect: (min x, min y, max x, max y).
    Vec4 bounds() const;
};

} // namespace ks
