/*
 * Sets the "alko" field of BikeControl on "mopo" to 1 once at start, and throws if that field
 * cannot be set.
 */
#include "game/ride/freeridestart.h"

#include "engine/core/world.h"

namespace ks {

void freeridestart::describe(Describe<freeridestart>& d) {
    d.name("freeridestart");
}

void freeridestart::start() {
    Component& drive = world().require("mopo").requireComponentNamed("BikeControl");
    if (!drive.setField("alko", 1))
        throw MissingObject("the bike's BikeControl has no alko");
}

} // namespace ks
