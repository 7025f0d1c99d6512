#pragma once
// Slows the wind turbine's turning animation to a fifth of its speed.
#include "engine/core/component.h"

namespace ks {

class animhiastaja : public Component {
public:
    KS_COMPONENT(animhiastaja)

    /// The turbine's clip and the speed it plays at.
    static constexpr const char* kClip = "Anim_WindTurbine_Play";
    static constexpr float kSpeed = 0.2f;

    void start() override;
};

} // namespace ks
