/*
 * Shared base behaviour of drawn UI components: access to the rect and a warning limited to one
 * per object.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace ks {

void Graphic::describe(Describe<Graphic>& d) {
    d.name("Graphic").field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::awake() {
    RectTransform::ensure(object());
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::ensure(object());
}

void Graphic::warnOnce(const std::string& what) {
    // The flag is shared by all messages, so whichever problem comes first is the one logged.
    if (warned_)
        return;
    warned_ = true;
    log::warn("{} on '{}': {}", classInfo().name, name(), what);
}

} // namespace ks
