#pragma once
// A gate of the time-attack track: the goal gate ends the lap, any other gate counts as a checkpoint.
// The bike's passage through the gate's trigger calls `hitnow`.
#include "engine/core/component.h"

namespace ks {

class checkpoints : public Component {
public:
    KS_COMPONENT(checkpoints)

    /// Not 0 on the goal gate.
    int isgoal = 0;

    void onTriggerEnter(Collider& other) override;
    void hitnow();
};

} // namespace ks
