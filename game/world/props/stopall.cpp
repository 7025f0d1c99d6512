/*
 * Puts the world's time scale back to normal speed at start.
 */
#include "game/world/props/stopall.h"

#include "engine/core/world.h"

namespace ks {

void stopall::describe(Describe<stopall>& d) {
    d.name("stopall");
}

void stopall::start() {
    world().setTimeScale(1.0f);
}

} // namespace ks
