/*
 * Relates screen pixels to the own units of a turned or scaled rect. Hit tests bring the point
 * into local space, where the rect is an upright box.
 */
#include "engine/ui/screen_rect.h"

#include <algorithm>
#include <cmath>

namespace ks {

std::optional<Vec2> ScreenRect::toLocal(Vec2 screen) const {
    float det = glm::determinant(axes);
    // A zero scale on either axis flattens the frame, and its matrix has no inverse.
    if (std::fabs(det) < 1e-12f)
        return std::nullopt;
    return glm::inverse(axes) * (screen - origin);
}

bool ScreenRect::contains(Vec2 screen) const {
    if (empty())
        return false;
    auto local = toLocal(screen);
    if (!local)
        return false;
    Vec2 lo = localMin(), hi = localMax();
    return local->x >= lo.x && local->x <= hi.x && local->y >= lo.y && local->y <= hi.y;
}

bool ScreenRect::empty() const {
    return size.x <= 0.0f || size.y <= 0.0f || std::fabs(glm::determinant(axes)) < 1e-12f;
}

float ScreenRect::rotation() const {
    // axes[0] is the matrix's first column, the local x axis on the screen; (0, 2) gives 90
    // degrees.
    return glm::degrees(std::atan2(axes[0][1], axes[0][0]));
}

Vec2 ScreenRect::scale() const {
    return {glm::length(axes[0]), glm::length(axes[1])};
}

Vec4 ScreenRect::bounds() const {
    Vec2 lo = localMin(), hi = localMax();
    Vec2 corners[4] = {toScreen(lo), toScreen({hi.x, lo.y}), toScreen(hi), toScreen({lo.x, hi.y})};
    Vec4 b{corners[0], corners[0]};
    // Any corner of a turned rect can be the outermost, so all four are compared.
    for (Vec2 c : corners) {
        b.x = std::min(b.x, c.x);
        b.y = std::min(b.y, c.y);
        b.z = std::max(b.z, c.x);
        b.w = std::max(b.w, c.y);
    }
    return b;
}

} // namespace ks
