#include "engine/ui/selectable.h"
#include "engine/core/world.h"

namespace ks {

void Selectable::describe(Describe<Selectable>& d) {
    d.name("Selectable").field("interactable", &Selectable::interactable);
}

void Selectable::press(const PointerEvent&) {
    pressed_ = interactable;
}

void Selectable::release(const PointerEvent&, bool) {
    pressed_ = false;
}

void Selectable::beforeLayout() {
    Graphic* g = targetGraphic.peek();
    if (!g)
        g = object().getComponent<Graphic>();
    if (g)
        g->tint = !interactable ? disabledColour : pressed_ ? pressedColour : normalColour;
}

} // namespace ks
