#pragma once
// Sets the time scale back to 1 when its scene starts.
#include "engine/core/component.h"

namespace ks {

class stopall : public Component {
public:
    KS_COMPONENT(stopall)

    void start() override;
};

} // namespace ks
