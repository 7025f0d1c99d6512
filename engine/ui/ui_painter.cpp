/*
 * Filters and clips quads on their way to the Draw2D output. addPart converts local points to
 * screen quads and hands them to add, which drops what lies outside the screen or the clip and
 * trims unrotated quads. The clip set last applies to whatever is added afterwards.
 */
#include "engine/ui/ui_painter.h"

#include <algorithm>
#include <cmath>

namespace ks {

namespace {

Vec4 quadBounds(const Quad2D& q) {
    if (q.rotation == 0.0f)
        return {q.min, q.max};
    float r = glm::radians(q.rotation);
    float c = std::cos(r), s = std::sin(r);
    Vec2 corners[4] = {q.min, {q.max.x, q.min.y}, q.max, {q.min.x, q.max.y}};
    // Starts inverted so that the first corner replaces all four limits.
    Vec4 b{1e30f, 1e30f, -1e30f, -1e30f};
    for (Vec2 p : corners) {
        Vec2 d = p - q.pivot;
        Vec2 t = q.pivot + Vec2(c * d.x - s * d.y, s * d.x + c * d.y);
        b = {std::min(b.x, t.x), std::min(b.y, t.y), std::max(b.z, t.x), std::max(b.w, t.y)};
    }
    return b;
}

// Cuts one axis of an unrotated quad to [lo, hi], moving its texture coordinates along.
bool cutAxis(float& min, float& max, float& uvMin, float& uvMax, float lo, float hi) {
    if (max <= lo || min >= hi)
        return false;
    float span = max - min;
    if (span <= 0.0f)
        return false;
    // Texture distance per pixel: cutting a quad from 0 to 10 with coordinates 0 to 1 at lo 4
    // moves uvMin to 0.4, so the image is cropped and not squeezed.
    float u = (uvMax - uvMin) / span;
    if (min < lo) {
        uvMin += (lo - min) * u;
        min = lo;
    }
    if (max > hi) {
        uvMax -= (max - hi) * u;
        max = hi;
    }
    return true;
}

} // namespace

bool UiPainter::outside(Vec4 b) const {
    if (b.z <= 0.0f || b.w <= 0.0f || b.x >= screen_.x || b.y >= screen_.y)
        return true;
    return clip_ && (b.z <= clip_->x || b.w <= clip_->y || b.x >= clip_->z || b.y >= clip_->w);
}

bool UiPainter::visible(const ScreenRect& rect) const {
    return !rect.empty() && !outside(rect.bounds());
}

void UiPainter::add(Quad2D q) {
    if (q.max.x <= q.min.x || q.max.y <= q.min.y || outside(quadBounds(q)))
        return;
    // The cut works along the screen axes, so a rotated quad that is partly inside the clip goes
    // out whole.
    if (clip_ && q.rotation == 0.0f) {
        if (!cutAxis(q.min.x, q.max.x, q.uvMin.x, q.uvMax.x, clip_->x, clip_->z) ||
            !cutAxis(q.min.y, q.max.y, q.uvMin.y, q.uvMax.y, clip_->y, clip_->w))
            return;
    }
    out_.add(std::move(q));
    ++added_;
}

void UiPainter::addPart(const ScreenRect& rect, Vec2 localMin, Vec2 localMax, Quad2D look) {
    Vec2 scale = rect.scale();
    // Scaled but not turned here, because the quad carries its rotation about the pivot
    // separately.
    look.min = rect.origin + localMin * scale;
    look.max = rect.origin + localMax * scale;
    look.rotation = rect.rotation();
    look.pivot = rect.origin;
    add(std::move(look));
}

} // namespace ks
