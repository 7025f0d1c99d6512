/*
 * Registers the activeLight flag by name; no behaviour is attached to it here.
 */
#include "game/bike/effects/PoliceLights.h"

#include "engine/core/world.h"

namespace ks {

void PoliceLights::describe(Describe<PoliceLights>& d) {
    d.name("PoliceLights").field("activeLight", &PoliceLights::activeLight);
}

} // namespace ks
