#pragma once
// A spinner: turns its object 50 degrees about its own x every fixed step.
#include "engine/core/component.h"

namespace ks {

class pyorittaa : public Component {
public:
    KS_COMPONENT(pyorittaa)

    /// Euler degrees turned in own axes each fixed step.
    static constexpr Vec3 kTurn{50.0f, 0.0f, 0.0f};

    void fixedUpdate() override;
};

} // namespace ks
