#pragma once
// A manual gear button of the ride: shifts the player's bike one gear up or down when pressed.
#include "engine/core/component.h"

namespace ks {

class gearchange : public Component {
public:
    KS_COMPONENT(gearchange)
    /// Set on the button: not 0 shifts up, 0 shifts down.
    int isup = 0;

    /// The button's press.
    void changegear();
};

} // namespace ks
