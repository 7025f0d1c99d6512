#pragma once
// The garage's coin shower: once started it counts fixed steps and switches the two shower effects
// off again after 200 of them.
#include "engine/core/component.h"

namespace ks {

class cointimer : public Component {
public:
    KS_COMPONENT(cointimer)

    /// 1 while the shower is on.
    int playing = 0;
    /// Fixed steps since the last start.
    float timer = 0.0f;

    /// The shower lasts until the count passes this.
    static constexpr float kLength = 200.0f;

    void fixedUpdate() override;

    /// Starts or restarts the count; the caller switches the effects on.
    void startt();

private:
    void stop();
};

} // namespace ks
