#pragma once
// The gas pedal's marker on the ride's gas button; the button's own binding does the work.
#include "engine/core/component.h"

namespace ks {

class gaspedal : public Component {
public:
    KS_COMPONENT(gaspedal)
};

} // namespace ks
