#pragma once
// PointerTarget: what a UI control answers when a pointer (or the script runner) presses it.
namespace ks {

class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    /// A pointer went down on the control.
    virtual void pointerDown() {}
    /// The pointer that went down on the control went up.
    virtual void pointerUp() {}
    /// A press and release on the control.
    virtual void pointerClick() {}
};

} // namespace ks
