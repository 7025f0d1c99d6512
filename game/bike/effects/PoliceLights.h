#pragma once
// The police lights of a police bike; the ride camera's light switch turns them on and off. The
// lights and sirens themselves are the bike model's content.
#include "engine/core/component.h"

namespace ks {

class PoliceLights : public Component {
public:
    KS_COMPONENT(PoliceLights)

    /// True while the lights flash.
    bool activeLight = false;
};

} // namespace ks
