#pragma once
// A walker, cat, cyclist or pig of the ride world: when the bike reaches it, its knock-over ragdoll
// takes its place and the sound board gives its cry.
#include <string>

#include "engine/core/component.h"

namespace ks {

class KnockOverSpot : public Component {
public:
    KS_COMPONENT(KnockOverSpot)

    /// The ragdoll template that takes its place (a scene value).
    std::string ragdoll;
    /// The sound board's method for its cry; empty for none (a scene value).
    std::string cry;
    /// 1 once knocked over.
    int knocked = 0;

    /// Knocks it over, once (bound in the scene to the bike reaching it).
    void knockover();
};

} // namespace ks
