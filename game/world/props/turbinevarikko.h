#pragma once
// Switches the turbine's two objects, its first two children, on when asked.
#include "engine/core/component.h"

namespace ks {

class turbinevarikko : public Component {
public:
    KS_COMPONENT(turbinevarikko)

    /// Children 0 and 1 on.
    void activatee();
};

} // namespace ks
