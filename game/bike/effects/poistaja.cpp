/*
 * Ages its object by one each fixed step and destroys it when mytime reaches 201.
 */
#include "game/bike/effects/poistaja.h"

#include "engine/core/world.h"

namespace ks {

void poistaja::describe(Describe<poistaja>& d) {
    d.name("poistaja").field("mytime", &poistaja::mytime);
}

void poistaja::fixedUpdate() {
    mytime += 1;
    if (mytime > kLife)
        world().destroy(object());
}

} // namespace ks
