#pragma once
// Selectable: a control the player can use or not (interactable), tinting its graphic by state.
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace ks {

class Selectable : public Control {
public:
    static void describe(Describe<Selectable>& d);
    static const ClassInfo& staticClassInfo() { return buildClassInfo<Selectable>(); }

    /// False: touches do nothing and the graphic shows the disabled tint.
    bool interactable = true;
    /// The graphic tinted; the first graphic on the object when empty.
    Handle<Graphic> targetGraphic;
    Vec4 normalColour{1, 1, 1, 1};
    Vec4 pressedColour{0.78f, 0.78f, 0.78f, 1.0f};
    Vec4 disabledColour{0.78f, 0.78f, 0.78f, 0.5f};

    /// Held down by a touch right now.
    bool isPressed() const { return pressed_; }

    void press(const PointerEvent&) override;
    void release(const PointerEvent&, bool click) override;
    void beforeLayout() override;
    void cancel() override { pressed_ = false; }
    void onDisable() override { pressed_ = false; }

private:
    /// The graphic tinted: targetGraphic, else the object's first graphic, looked up again only after
    /// components came or went (this runs for every control every frame).
    Graphic* tinted();

    bool pressed_ = false;
    Handle<Graphic> ownGraphic_;
    std::uint64_t ownGraphicVersion_ = ~std::uint64_t{0};
};

} // namespace ks
