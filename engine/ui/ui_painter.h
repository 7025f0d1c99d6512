#pragma once
// UiPainter: turns the rects of UI graphics into the frame's screen quads, clipped to the
// current mask and dropped when off screen.
#include <optional>

#include "engine/render/draw2d.h"
#include "engine/ui/font.h"
#include "engine/ui/screen_rect.h"

namespace ks {

class UiPainter {
public:
    UiPainter(Draw2D& out, Font& font, Vec2 screen) : out_(out), font_(font), screen_(screen) {}

    Font& font() { return font_; }
    /// The screen box (min x, min y, max x, max y) nothing may leave, or none.
    void setClip(std::optional<Vec4> clip) { clip_ = clip; }
    /// True when some of `rect` can be seen (on screen and inside the clip).
    bool visible(const ScreenRect& rect) const;
    /// Adds a quad: cut to the clip when unrotated, dropped when wholly outside.
    void add(Quad2D q);
    /// Adds the part of `rect` between two local points (relative to its pivot), turned with the rect.
    void addPart(const ScreenRect& rect, Vec2 localMin, Vec2 localMax, Quad2D look);
    /// Quads added so far.
    int added() const { return added_; }

private:
    bool outside(Vec4 bounds) const;

    Draw2D& out_;
    Font& font_;
    Vec2 screen_;
    std::optional<Vec4> clip_;
    int added_ = 0;
};

} // namespace ks
