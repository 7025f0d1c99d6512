#pragma once
// Control: a UI component that answers touches. The UI system routes real touches to it; the
// script runner presses it through PointerTarget, which acts as a touch at the rect's centre.
#include "engine/core/component.h"
#include "engine/input/pointer_target.h"
#include "engine/ui/screen_rect.h"

namespace ks {

class RectTransform;

/// One touch as a control sees it; screen pixels from the bottom-left.
struct PointerEvent {
    /// The finger, or -1 for a press by name (script runner).
    int fingerId = -1;
    Vec2 position{0, 0};
    /// Movement since the last frame.
    Vec2 delta{0, 0};
    /// Where the touch went down.
    Vec2 pressPosition{0, 0};
};

class Control : public Component, public PointerTarget {
public:
    void awake() override;

    /// The control's rect.
    RectTransform& rectTransform() const;

    // Routed touches.
    /// Takes presses (down, up, click) and drags.
    virtual bool takesPress() const { return true; }
    virtual bool takesDrag() const { return false; }
    /// A touch went down on the control.
    virtual void press(const PointerEvent&) {}
    /// The touch that went down on it went up; `click` when it ended over the control and no drag took it.
    virtual void release(const PointerEvent&, bool /*click*/) {}
    virtual void beginDrag(const PointerEvent&) {}
    virtual void drag(const PointerEvent&) {}
    virtual void endDrag(const PointerEvent&) {}
    /// Called by the layout before the control's children are placed (moves handles, copies texts).
    virtual void beforeLayout() {}
    /// Called when the control loses the touch without a release (scene change).
    virtual void cancel() {}

    // Presses by name.
    void pointerDown() override;
    void pointerUp() override;
    /// A whole tap; right after a press and release by name that clicked (same frame) it adds nothing, as
    /// a pointer reports one tap as down, up and click.
    void pointerClick() override;

private:
    PointerEvent centreEvent();
    bool namePressed_ = false;
    // The frame in which the last press by name was released with a click, or -1.
    int clickedFrame_ = -1;
};

} // namespace ks
