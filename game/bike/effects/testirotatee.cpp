/*
 * Turns its object by a constant step in fixedUpdate, keeping no state of its own.
 */
#include "game/bike/effects/testirotatee.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace ks {

void testirotatee::describe(Describe<testirotatee>& d) {
    d.name("testirotatee");
}

void testirotatee::fixedUpdate() {
    transform().rotate(kTurn, Space::Self);
}

} // namespace ks
