#pragma once
// A diagnostic overlay: the smoothed frame time and frame rate in red in the upper left third of the
// screen.
#include <string>

#include "engine/core/component.h"

namespace ks {

class FPSDisplay : public Component {
public:
    KS_COMPONENT(FPSDisplay)

    /// The smoothed frame time, seconds.
    float deltaTime = 0.0f;

    /// Share of the distance to this frame's time that the smoothed time moves each frame.
    static constexpr float kSmoothing = 0.1f;

    void update() override;
    void onGui() override;

    /// What the overlay shows, "16.7 ms (60 fps)".
    std::string label() const;
};

} // namespace ks
