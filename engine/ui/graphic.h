#pragma once
// Graphic: a UI component that draws inside its rect (image, raw image, text) and that touches
// can hit.
#include "engine/core/component.h"
#include "engine/ui/screen_rect.h"

namespace ks {

class UiPainter;
class RectTransform;

class Graphic : public Component {
public:
    static void describe(Describe<Graphic>& d);
    static const ClassInfo& staticClassInfo() { return buildClassInfo<Graphic>(); }
    /// Colour of the graphic (multiplies its texture).
    Vec4 colour{1, 1, 1, 1};
    /// Whether touches stop at this graphic.
    bool raycastTarget = true;
    /// A multiplier the controls set each frame (button tints, a toggle's check mark); not saved.
    Vec4 tint{1, 1, 1, 1};

    void awake() override;

    /// The graphic's rect.
    RectTransform& rectTransform() const;
    /// colour x tint.
    Vec4 shownColour() const { return colour * tint; }
    /// Emits the graphic's quads for its laid-out rect.
    virtual void paint(UiPainter& painter, const ScreenRect& rect) = 0;

    /// Logs once that the graphic's rect has no size (nothing is drawn).
    void reportEmptyRect() { warnOnce("its rect has no size; nothing is drawn"); }

protected:
    /// Logs a problem of this graphic once (bad input is reported, not repeated every frame).
    void warnOnce(const std::string& what);

private:
    bool warned_ = false;
};

} // namespace ks
