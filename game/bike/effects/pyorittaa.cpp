/*
 * Adds the same own-axis turn each fixed step, independent of the frame rate.
 */
#include "game/bike/effects/pyorittaa.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace ks {

void pyorittaa::describe(Describe<pyorittaa>& d) {
    d.name("pyorittaa");
}

void pyorittaa::fixedUpdate() {
    transform().rotate(kTurn, Space::Self);
}

} // namespace ks
