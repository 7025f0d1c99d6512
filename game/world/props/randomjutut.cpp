/*
 * Draws an index from 0 to 5 at start, and again on checknow, and hands it to showVariant.
 */
#include "game/world/props/randomjutut.h"

#include "engine/core/world.h"
#include "game/world/common/world_parts.h"

namespace ks {

void randomjutut::describe(Describe<randomjutut>& d) {
    d.name("randomjutut").field("random", &randomjutut::random).method("checknow", &randomjutut::checknow);
}

void randomjutut::start() {
    random = world().random().range(0, kVariants);
    world::showVariant(transform(), kVariants, random, false);
}

void randomjutut::checknow() {
    random = world().random().range(0, kVariants);
    // Unlike at start, an earlier variant may be showing here and has to go off.
    world::showVariant(transform(), kVariants, random, true);
}

} // namespace ks
