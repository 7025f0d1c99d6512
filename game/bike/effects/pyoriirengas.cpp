/*
 * Turns the leading children of its object every frame.
 */
#include "game/bike/effects/pyoriirengas.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace ks {

void pyoriirengas::describe(Describe<pyoriirengas>& d) {
    d.name("pyoriirengas");
}

void pyoriirengas::update() {
    // With fewer than three children, only those present turn.
    int wheels = std::min(kWheels, transform().childCount());
    for (int i = 0; i < wheels; ++i)
        transform().child(i).rotate(kTurn, Space::Self);
}

} // namespace ks
