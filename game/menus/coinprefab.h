#pragma once
// The pop-up message's life: counts fixed steps, removes its pop-up once the count passes the
// limit and, when asked, slides it sideways meanwhile.
#include "engine/core/component.h"

namespace ks {

class coinprefab : public Component {
public:
    KS_COMPONENT(coinprefab)

    /// Steps counted so far; a creator sets it below 0 for a longer life.
    float mytime = 0.0f;
    /// The pop-up is removed in the step in which `mytime` exceeds this.
    float maxtime = 50.0f;
    /// 1 = slide along the pop-up's own x every step; any other value stands still.
    int move = 0;

    /// Units slid per step.
    static constexpr float kSlide = 6.0f;

    void fixedUpdate() override;

private:
    void age();
    void slide();
};

} // namespace ks
