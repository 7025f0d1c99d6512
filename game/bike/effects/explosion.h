#pragma once
// The blown engine's explosion effect: removes itself on its 201st fixed step.
#include "engine/core/component.h"

namespace ks {

class explosion : public Component {
public:
    KS_COMPONENT(explosion)

    /// Fixed steps since the explosion appeared.
    float mytimer = 0.0f;

    /// The explosion goes once the count passes this.
    static constexpr float kLife = 200.0f;

    void fixedUpdate() override;
};

} // namespace ks
