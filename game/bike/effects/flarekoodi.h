#pragma once
// A blinking flare: its mesh renderer is lit for 21 fixed steps, then dark for 21, and so on.
#include "engine/core/component.h"

namespace ks {

class flarekoodi : public Component {
public:
    KS_COMPONENT(flarekoodi)

    /// Fixed steps since the last switch.
    float mytime = 0.0f;
    /// 1 while the flare is lit.
    float paalla = 0.0f;

    /// The flare switches once the count passes this.
    static constexpr float kPeriod = 20.0f;

    void fixedUpdate() override;

private:
    void toggle();
};

} // namespace ks
