#pragma once
// Frees the player's freshly built bike "mopo" from the start line when the ride starts, as a free
// ride does; a scene with a drag heat or an opponent logic of its own leaves this component out.
#include "engine/core/component.h"

namespace ks {

class freeridestart : public Component {
public:
    KS_COMPONENT(freeridestart)

    /// Runs after the bike spawner's start (created after it), so the bike exists.
    void start() override;
};

} // namespace ks
