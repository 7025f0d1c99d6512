/*
 * Applies a constant own-axis turn in update, without scaling it by frame time.
 */
#include "game/bike/effects/pyorii.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace ks {

void pyorii::describe(Describe<pyorii>& d) {
    d.name("pyorii");
}

void pyorii::update() {
    transform().rotate(kTurn, Space::Self);
}

} // namespace ks
