/*
 * Registers the component by name only, without fields or methods.
 */
#include "game/bike/drive/gaspedal.h"

#include "engine/core/world.h"

namespace ks {

void gaspedal::describe(Describe<gaspedal>& d) {
    d.name("gaspedal");
}

} // namespace ks
