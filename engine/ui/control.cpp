#include "engine/ui/control.h"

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
    if (auto* ui = world().system<UiSystem>())
        ui->layout(world());
    Vec2 centre = rectTransform().screenRect().centre();
    return {-1, centre, {0, 0}, centre};
}

void Control::pointerDown() {
    if (!isActiveAndEnabled() || !takesPress())
        return;
    namePressed_ = true;
    press(centreEvent());
}

void Control::pointerUp() {
    if (!isActiveAndEnabled() || !takesPress())
        return;
    bool click = namePressed_;
    namePressed_ = false;
    release(centreEvent(), click);
}

void Control::pointerClick() {
    pointerDown();
    pointerUp();
}

} // namespace ks
