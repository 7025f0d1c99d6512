#pragma once
// Spins its own object about its vertical axis, half a degree every frame.
#include "engine/core/component.h"

namespace ks {

class renderpyoritys : public Component {
public:
    KS_COMPONENT(renderpyoritys)

    /// 1 = spin; set in the scene.
    int pyorii = 0;

    void update() override;
};

} // namespace ks
