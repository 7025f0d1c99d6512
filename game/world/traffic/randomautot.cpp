/*
 * Picks one of three children at start and again on checknow, keeping the index in random.
 */
#include "game/world/traffic/randomautot.h"

#include "engine/core/world.h"
#include "game/world/common/world_parts.h"

namespace ks {

void randomautot::describe(Describe<randomautot>& d) {
    d.name("randomautot").field("random", &randomautot::random).method("checknow", &randomautot::checknow);
}

void randomautot::start() {
    random = world().random().range(0, kVariants);
    world::showVariant(transform(), kVariants, random, false);
}

void randomautot::checknow() {
    // The upper bound is exclusive, so this gives 0, 1 or 2 and may repeat the last draw.
    random = world().random().range(0, kVariants);
    world::showVariant(transform(), kVariants, random, true);
}

} // namespace ks
