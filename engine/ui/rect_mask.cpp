/*
 * Gives its object a RectTransform on awake if it has none.
 */
#include "engine/ui/rect_mask.h"

#include "engine/ui/rect_transform.h"

namespace ks {

void RectMask::describe(Describe<RectMask>& d) {
    d.name("RectMask");
}

void RectMask::awake() {
    RectTransform::ensure(object());
}

} // namespace ks
