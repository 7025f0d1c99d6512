/*
 * Turns presses by name into the press and release hooks that touches use. pointerDown sets a
 * flag, pointerUp consumes it to decide on a click, and the frame of that click tells pointerClick
 * whether the tap has already happened.
 */
#include "engine/ui/control.h"

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace ks {

void Control::awake() {
    RectTransform::ensure(object());
}

RectTransform& Control::rectTransform() const {
    return RectTransform::ensure(object());
}

PointerEvent Control::centreEvent() {
    // Layout runs first, so the centre is not taken from a rect that has yet to be placed.
    if (auto* ui = world().system<UiSystem>())
        ui->layout(world());
    Vec2 centre = rectTransform().screenRect().centre();
    return {-1, centre, {0, 0}, centre};
}

void Control::pointerDown() {
    clickedFrame_ = -1;
    if (!isActiveAndEnabled() || !takesPress())
        return;
    namePressed_ = true;
    press(centreEvent());
}

void Control::pointerUp() {
    clickedFrame_ = -1;
    if (!isActiveAndEnabled() || !takesPress())
        return;
    bool click = namePressed_;
    namePressed_ = false;
    if (click)
        clickedFrame_ = world().frameCount();
    release(centreEvent(), click);
}

void Control::pointerClick() {
    // A pointer reports one tap as down, up and click; the release already clicked.
    if (clickedFrame_ == world().frameCount()) {
        clickedFrame_ = -1;
        return;
    }
    pointerDown();
    pointerUp();
    // Cleared so that a second pointerClick in this frame counts as a new tap.
    clickedFrame_ = -1;
}

} // namespace ks
