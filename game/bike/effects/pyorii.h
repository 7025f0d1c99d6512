#pragma once
// A spinner: turns its object 1 degree about its own z every frame (faster at higher frame rates).
#include "engine/core/component.h"

namespace ks {

class pyorii : public Component {
public:
    KS_COMPONENT(pyorii)

    /// Euler degrees turned in own axes each frame.
    static constexpr Vec3 kTurn{0.0f, 0.0f, 1.0f};

    void update() override;
};

} // namespace ks
