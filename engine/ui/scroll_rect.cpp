/*
 * Moves a content rect behind a viewport, either by a drag or from a position between 0 and 1. A
 * drag records the content and the pointer at its start, and each step is worked out from that
 * record, so clamped steps do not add up to an offset. Screen distances are divided by the scale
 * of the content's parent before they reach the local position.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/world.h"
#include <algorithm>

namespace ks {

void ScrollRect::describe(Describe<ScrollRect>& d) {
    d.name("ScrollRect")
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical);
}

void ScrollRect::beginDrag(const PointerEvent& e) {
    RectTransform* c = content.peek();
    if (!c)
        return;
    dragging_ = true;
    Vec3 local = c->transform().localPosition();
    startLocal_ = {local.x, local.y};
    startBounds_ = c->screenRect().bounds();
    startPointer_ = e.pressPosition; // the content follows the finger from where it went down
}

// The part of a screen move that keeps the content over the whole viewport (or pinned to its
// top-left corner when the content is smaller).
Vec2 ScrollRect::allowedMove(Vec2 wanted) const {
    Vec4 view = rectTransform().screenRect().bounds();
    Vec4 from = startBounds_;
    Vec2 move = wanted;
    // With a viewport from 0 to 100 and content from -200 to 100, moves from 0 to 200 are allowed.
    // The size test also keeps clamp's lower bound from passing its upper one.
    if (from.w - from.y >= view.w - view.y)
        move.y = std::clamp(wanted.y, view.w - from.w, view.y - from.y);
    else
        move.y = view.w - from.w;
    if (from.z - from.x >= view.z - view.x)
        move.x = std::clamp(wanted.x, view.z - from.z, view.x - from.x);
    else
        move.x = view.x - from.x;
    // Comes last so that a locked axis also drops the pinning move above.
    if (!horizontal)
        move.x = 0.0f;
    if (!vertical)
        move.y = 0.0f;
    return move;
}

void ScrollRect::drag(const PointerEvent& e) {
    RectTransform* c = content.peek();
    if (!dragging_ || !c)
        return;
    // This is the whole move since the press, not the step since the last event.
    Vec2 move = allowedMove(e.position - startPointer_);
    Transform* parent = c->transform().parent();
    Vec2 perUnit{1, 1};
    if (parent)
        if (auto* p = parent->object().getComponent<RectTransform>())
            perUnit = p->screenRect().scale();
    // At scale 2 a move of 30 pixels shifts the content by 15 units. The floor avoids a division
    // by zero.
    Vec2 shift = move / glm::max(perUnit, Vec2(1e-6f));
    Vec3 at = c->transform().localPosition();
    c->transform().setLocalPosition({startLocal_.x + shift.x, startLocal_.y + shift.y, at.z});
}

float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* c = content.peek();
    if (!c)
        return 1.0f;
    Vec4 view = rectTransform().screenRect().bounds(), b = c->screenRect().bounds();
    // How far the content can scroll. Content 300 high in a viewport of 100 has travel 200; with
    // its top 50 above the viewport's top, the position is 0.75.
    float travel = (b.w - b.y) - (view.w - view.y);
    if (travel <= 0.0f)
        return 1.0f;
    // At the top the content's top meets the viewport's top.
    return std::clamp(1.0f - (b.w - view.w) / travel, 0.0f, 1.0f);
}

void ScrollRect::setVerticalNormalizedPosition(float position) {
    RectTransform* c = content.peek();
    if (!c)
        return;
    Vec4 view = rectTransform().screenRect().bounds(), b = c->screenRect().bounds();
    float travel = (b.w - b.y) - (view.w - view.y);
    if (travel <= 0.0f)
        return;
    // Inverts the getter: position 0.75 with travel 200 wants the content's top 50 above the
    // viewport's.
    float wantedTop = view.w + (1.0f - std::clamp(position, 0.0f, 1.0f)) * travel;
    float perUnit = 1.0f;
    if (Transform* parent = c->transform().parent())
        if (auto* p = parent->object().getComponent<RectTransform>())
            perUnit = std::max(p->screenRect().scale().y, 1e-6f);
    Vec3 at = c->transform().localPosition();
    c->transform().setLocalPosition({at.x, at.y + (wantedTop - b.w) / perUnit, at.z});
}

} // namespace ks
