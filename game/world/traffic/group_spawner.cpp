/*
 * Creates a group from a template, places it and names it, on the first hitnow only. Derived
 * classes supply the template, place and name.
 */
#include "game/world/traffic/group_spawner.h"

#include "engine/core/world.h"
#include "game/world/names.h"

namespace ks {

void GroupSpawner::hitnow() {
    if (hitted == 1)
        return;
    hitted = 1;
    const Transform& canvas = world().require(world::names::kCanvas).transform();
    Object& made = world().instantiate(group(), canvas.position(), canvas.rotation());
    made.transform().setPosition(world().require(place()).transform().position());
    made.setName(std::string(groupName()));
}

} // namespace ks
