/*
 * Runs the click bindings after the base class release, using the pressed state read before that
 * call.
 */
#include "engine/ui/button.h"

namespace ks {

void Button::describe(Describe<Button>& d) {
    d.name("Button").inherit<Selectable>();
}

void Button::release(const PointerEvent& e, bool click) {
    bool wasPressed = isPressed();
    Selectable::release(e, click);
    if (click && wasPressed && interactable)
        runCalls(world(), onClick);
}

} // namespace ks
