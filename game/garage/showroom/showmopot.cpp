/*
 * Switches one randomly picked child on at start and leaves the other's active state alone.
 */
#include "game/garage/showroom/showmopot.h"

#include "engine/core/world.h"

namespace ks {

void showmopot::describe(Describe<showmopot>& d) {
    d.name("showmopot");
}

void showmopot::start() {
    transform().child(world().random().range(0, 2)).object().setActive(true);
}

} // namespace ks
