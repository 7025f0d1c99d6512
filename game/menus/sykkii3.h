#pragma once
// A pulse for a UI element: while on, it grows for 50 frames, then shrinks back for 50, and again.
#include "engine/core/component.h"

namespace ks {

class sykkii3 : public Component {
public:
    KS_COMPONENT(sykkii3)

    /// 1 while pulsing.
    int sykkiii = 0;
    /// 1 = growing, 2 = shrinking.
    int suunta = 1;
    /// Frames in the current direction.
    float mytime = 0.0f;

    /// Scale change of x and y per frame.
    static constexpr float kStep = 0.01f;
    /// Frames a direction lasts before it turns.
    static constexpr float kHalfPeriod = 50.0f;

    void update() override;

    /// Starts pulsing.
    void sykkiiny();
    /// Stops pulsing and puts the element back to its plain size.
    void eisyki();

private:
    void grow();
    void shrink();
    void scaleBy(float delta);
};

} // namespace ks
