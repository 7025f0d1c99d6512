#pragma once
// ScrollRect: a list whose content the player drags inside the viewport (its own rect, clipped
// with a RectMask). A drag moves the content's local position and stops at the content's ends.
#include "engine/ui/control.h"
#include "engine/ui/rect_transform.h"

namespace ks {

class ScrollRect : public Control {
public:
    KS_COMPONENT(ScrollRect)
    /// The moving content (a child of the viewport, holding the rows).
    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    /// 1 shows the top of the content, 0 its bottom (read from the last layout).
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);

    bool takesPress() const override { return false; }
    bool takesDrag() const override { return true; }
    void beginDrag(const PointerEvent& e) override;
    void drag(const PointerEvent& e) override;
    void cancel() override { dragging_ = false; }

private:
    Vec2 allowedMove(Vec2 wanted) const;

    bool dragging_ = false;
    Vec2 startLocal_{0, 0};
    Vec4 startBounds_{0, 0, 0, 0};
    Vec2 startPointer_{0, 0};
};

} // namespace ks
