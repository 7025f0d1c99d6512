#pragma once
// A wheel spinner: turns each of its first three children by (10, 0, 10) degrees in their own axes
// every frame.
#include "engine/core/component.h"

namespace ks {

class pyoriirengas : public Component {
public:
    KS_COMPONENT(pyoriirengas)

    /// Euler degrees each child turns per frame.
    static constexpr Vec3 kTurn{10.0f, 0.0f, 10.0f};
    /// How many children turn.
    static constexpr int kWheels = 3;

    void update() override;
};

} // namespace ks
