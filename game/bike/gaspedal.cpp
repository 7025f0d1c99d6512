/*
 * Registers a component by name, with no fields or methods described.
 */
#include "game/bike/gaspedal.h"

namespace ks {

void gaspedal::describe(Describe<gaspedal>& d) {
    d.name("gaspedal");
}

} // namespace ks
