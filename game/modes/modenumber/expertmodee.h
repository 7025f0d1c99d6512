#pragma once
// The expert-mode toggle of the ride menu: on, it keeps the on-screen gear-shift button for the bikes
// that have one; a press stores the toggle and reloads the garage.
#include "engine/core/component.h"

namespace ks {

class expertmodee : public Component {
public:
    KS_COMPONENT(expertmodee)

    int paalla = 0;
    /// A press acts only when 1; set in the scene.
    int ready = 0;

    void start() override;
    void click();
};

} // namespace ks
