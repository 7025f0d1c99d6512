#pragma once
// A spinner: turns its object 1 degree about its own y every fixed step.
#include "engine/core/component.h"

namespace ks {

class testirotatee : public Component {
public:
    KS_COMPONENT(testirotatee)

    /// Euler degrees turned in own axes each fixed step.
    static constexpr Vec3 kTurn{0.0f, 1.0f, 0.0f};

    void fixedUpdate() override;
};

} // namespace ks
