/*
 * Activates the first two children when activatee is called, which is registered so that it can be
 * reached by name.
 */
#include "game/world/props/turbinevarikko.h"

#include "engine/core/world.h"
#include "game/world/common/world_parts.h"

namespace ks {

void turbinevarikko::describe(Describe<turbinevarikko>& d) {
    d.name("turbinevarikko").method("activatee", &turbinevarikko::activatee);
}

void turbinevarikko::activatee() {
    // Checked before either is touched, so a single child is not switched on alone.
    if (transform().childCount() < 2) {
        world::warnOnce(world(), "turbinevarikko:" + name(),
                        "'" + name() + "' has not the two objects it shows");
        return;
    }
    transform().child(0).object().setActive(true);
    transform().child(1).object().setActive(true);
}

} // namespace ks
