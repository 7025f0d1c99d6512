#pragma once
// The social pop-up the daily bonus shows once: a button that opens the game's social page (the
// pop-up stays) and a close button.
#include "engine/core/component.h"

namespace ks {

class socialmainos : public Component {
public:
    KS_COMPONENT(socialmainos)

    /// Opens the social page; the pop-up stays.
    void openaddress();
    /// Removes the pop-up.
    void closee();
};

} // namespace ks
