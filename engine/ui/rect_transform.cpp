/*
 * Edits the values a layout works from; the position lives in the Transform alone, so there is no
 * second copy to keep in step.
 */
#include "engine/ui/rect_transform.h"
#include "engine/core/world.h"

namespace ks {

void RectTransform::describe(Describe<RectTransform>& d) {
    d.name("RectTransform");
}

Vec2 RectTransform::anchoredPosition() const {
    Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    Vec3 local = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, local.z});
}

// The local position stays as it was, but now counts from the new anchors' reference point.
void RectTransform::place(Vec2 anchorMinimum, Vec2 anchorMaximum, Vec2 pivotPoint, Vec2 size) {
    anchorMin = anchorMinimum;
    anchorMax = anchorMaximum;
    pivot = pivotPoint;
    sizeDelta = size;
}

void RectTransform::stretch() {
    place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
}

// An existing component is returned with its anchors and size untouched.
RectTransform& RectTransform::ensure(Object& object) {
    if (auto* r = object.getComponent<RectTransform>())
        return *r;
    return object.addComponent<RectTransform>();
}

} // namespace ks
