#pragma once
// Slider: a value between a minimum and a maximum that the player sets by touching or dragging
// along it. Only the player's own touch calls onValueChanged; a value set from code never does.
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_call.h"

namespace ks {

class Slider : public Selectable {
public:
    KS_COMPONENT(Slider)
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    float minValue = 0.0f;
    float maxValue = 1.0f;
    /// Values snap to whole numbers.
    bool wholeNumbers = false;
    /// The value; written from code it is clamped (and rounded) at the next layout, without a call.
    float value = 0.0f;
    Direction direction = Direction::LeftToRight;
    /// The bar filled up to the value and the knob placed at it (children of the slider).
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    /// Called with the new value (as a float argument) when the player changes it.
    std::vector<UiCall> onValueChanged;

    /// Sets the value from code: clamped and rounded, no call.
    void setValue(float v) { value = valid(v); }
    /// The value as a fraction of the range, 0..1.
    float normalizedValue() const;

    bool takesDrag() const override { return true; }
    void press(const PointerEvent& e) override;
    void drag(const PointerEvent& e) override;
    void beforeLayout() override;

private:
    float valid(float v) const;
    void setFromPlayer(Vec2 screen);
    const ScreenRect& track() const;
};

} // namespace ks
