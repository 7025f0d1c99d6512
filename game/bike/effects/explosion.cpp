/*
 * Counts fixed steps in mytimer and destroys its own object once the count passes kLife.
 */
#include "game/bike/effects/explosion.h"

#include "engine/core/world.h"

namespace ks {

void explosion::describe(Describe<explosion>& d) {
    d.name("explosion").field("mytimer", &explosion::mytimer);
}

void explosion::fixedUpdate() {
    mytimer += 1.0f;
    if (mytimer > kLife)
        world().destroy(object());
}

} // namespace ks
