/*
 * Converts between a value and a place along a track. A touch becomes a fraction of the track,
 * then a value, and the calls run only if that value is new. Before each layout the value goes the
 * other way, into the anchors of the fill and the knob. Both ways pass through valid.
 */
#include "engine/ui/slider.h"

#include "engine/core/world.h"
#include <algorithm>
#include <cmath>

namespace ks {

void Slider::describe(Describe<Slider>& d) {
    d.name("Slider")
        .inherit<Selectable>()
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::value);
}

float Slider::valid(float v) const {
    // Sorted because the minimum may be set above the maximum, and clamp needs ordered bounds.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through clamp, as its comparisons are false.
    if (std::isnan(v))
        v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // The span keeps its sign, so a reversed range works: from 10 to 0, the value 2.5 gives 0.75.
    float span = maxValue - minValue;
    if (span == 0.0f)
        return 0.0f;
    return std::clamp((valid(value) - minValue) / span, 0.0f, 1.0f);
}

// The rect the knob travels in: the knob's parent, else the fill's parent, else the slider.
const ScreenRect& Slider::track() const {
    for (const Handle<RectTransform>* h : {&handleRect, &fillRect})
        if (RectTransform* r = h->peek())
            if (Transform* parent = r->transform().parent())
                if (auto* area = parent->object().getComponent<RectTransform>())
                    return area->screenRect();
    return rectTransform().screenRect();
}

void Slider::setFromPlayer(Vec2 screen) {
    if (!interactable)
        return;
    const ScreenRect& r = track();
    auto local = r.toLocal(screen);
    if (!local || r.empty())
        return;
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    int axis = horizontal ? 0 : 1;
    // On a track 200 long with a centred pivot, a touch at local -50 gives 0.25, or 0.75 after the
    // flip for a reversed direction. Touches past an end count as that end.
    float t = std::clamp(((*local)[axis] - r.localMin()[axis]) / r.size[axis], 0.0f, 1.0f);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom)
        t = 1.0f - t;
    float next = valid(minValue + t * (maxValue - minValue));
    if (next == value)
        return;
    // Stored before the calls run, so a handler that reads the slider sees the new value.
    value = next;
    runCalls(world(), onValueChanged, Value(value));
}

void Slider::press(const PointerEvent& e) {
    Selectable::press(e);
    setFromPlayer(e.position);
}

void Slider::drag(const PointerEvent& e) {
    setFromPlayer(e.position);
}

void Slider::beforeLayout() {
    Selectable::beforeLayout();
    value = valid(value);
    float t = normalizedValue();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = horizontal ? 0 : 1;
    if (RectTransform* fill = fillRect.peek()) {
        // At t 0.25 a reversed fill spans 0.75 to 1. The anchors across the axis are left alone.
        fill->anchorMin[axis] = reversed ? 1.0f - t : 0.0f;
        fill->anchorMax[axis] = reversed ? 1.0f : t;
    }
    if (RectTransform* knob = handleRect.peek()) {
        float at = reversed ? 1.0f - t : t;
        knob->anchorMin[axis] = knob->anchorMax[axis] = at;
    }
}

} // namespace ks
