#pragma once
// RectTransform: the rectangle of a UI object inside its parent's rectangle.
//
// Layout rule: the rect's size is the parent's size times (anchorMax - anchorMin) plus sizeDelta,
// and the object's Transform localPosition (x, y) is the offset of its pivot from the anchor
// reference point, the point between the anchors picked by the pivot. So anchoredPosition and
// localPosition are the same numbers: moving a panel to local (9990, 150, 0) puts it far off
// screen, (0, 0, 0) puts its pivot back on its anchors. Local rotation about z turns the rect
// about its pivot, local scale scales it.
#include "engine/core/component.h"
#include "engine/ui/screen_rect.h"

namespace ks {

class RectTransform : public Component {
public:
    KS_COMPONENT(RectTransform)
    /// Anchors as fractions of the parent rect, (0, 0) bottom-left.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The point the rect is placed and turned by, as a fraction of its size.
    Vec2 pivot{0.5f, 0.5f};
    /// Size added to the anchors' span, local units.
    Vec2 sizeDelta{100.0f, 100.0f};

    /// The pivot's offset from the anchor reference point: the Transform's local x and y.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    /// Sets anchors, pivot and size at once.
    void place(Vec2 anchorMinimum, Vec2 anchorMaximum, Vec2 pivotPoint, Vec2 size);
    /// Stretches over the whole parent (anchors 0..1, no size delta, centred pivot).
    void stretch();

    /// The rect as the last layout placed it (valid until the next layout).
    const ScreenRect& screenRect() const { return laidOut_; }
    /// The rect's size in local units from the last layout.
    Vec2 size() const { return laidOut_.size; }
    /// Used by the layout.
    void setScreenRect(const ScreenRect& r) { laidOut_ = r; }

    /// The RectTransform of `object`, added when it has none.
    static RectTransform& ensure(Object& object);

private:
    ScreenRect laidOut_;
};

} // namespace ks
