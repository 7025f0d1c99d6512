/*
 * Tracks whether a control is held and, before each layout, writes the matching tint to one
 * graphic. The disabled tint wins over the pressed one.
 */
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

Graphic* Selectable::tinted() {
    if (Graphic* g = targetGraphic.peek())
        return g;
    // The lookup's result, even an empty one, is kept until the world's component version changes.
    std::uint64_t version = world().componentsVersion();
    if (version != ownGraphicVersion_) {
        ownGraphicVersion_ = version;
        ownGraphic_ = Handle<Graphic>(object().getComponent<Graphic>());
    }
    return ownGraphic_.peek();
}

void Selectable::beforeLayout() {
    if (Graphic* g = tinted())
        g->tint = !interactable ? disabledColour : pressed_ ? pressedColour : normalColour;
}

} // namespace ks
