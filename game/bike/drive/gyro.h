#pragma once
// Keeps the device's sideways tilt at hand for a tilt control; nothing steers with it yet.
#include "engine/core/component.h"

namespace ks {

class gyro : public Component {
public:
    KS_COMPONENT(gyro)
    /// Sideways (x) acceleration of the device, in g.
    float gyropower = 0.0f;

    void start() override;
    void update() override;
};

} // namespace ks
