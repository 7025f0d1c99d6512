/*
 * Flips isOn when a press on an interactable toggle ends as a click, then reports the new state,
 * while beforeLayout hides the mark through its alpha.
 */
#include "engine/ui/toggle.h"

namespace ks {

void Toggle::describe(Describe<Toggle>& d) {
    d.name("Toggle").inherit<Selectable>().field("isOn", &Toggle::isOn);
}

void Toggle::release(const PointerEvent& e, bool click) {
    // Read before the base class handles the release.
    bool wasPressed = isPressed();
    Selectable::release(e, click);
    if (!click || !wasPressed || !interactable)
        return;
    isOn = !isOn;
    runCalls(world(), onValueChanged, Value(isOn));
}

void Toggle::beforeLayout() {
    Selectable::beforeLayout();
    if (Graphic* mark = graphic.peek())
        mark->tint.a = isOn ? 1.0f : 0.0f;
}

} // namespace ks
