/*
 * Supplies the animal template, the spawn place and the group name that the inherited hitnow uses,
 * and registers the inherited members by name.
 */
#include "game/world/traffic/sikalaan.h"

#include "game/world/names.h"

namespace ks {

void sikalaan::describe(Describe<sikalaan>& d) {
    d.name("sikalaan")
        .field<int>("hitted", &sikalaan::hitted)
        .templateName("pigsss", &sikalaan::pigsss)
        .method("hitnow", &sikalaan::hitnow);
}

std::string_view sikalaan::place() const {
    return world::names::kPigPlace;
}

std::string_view sikalaan::groupName() const {
    return world::names::kPigs;
}

} // namespace ks
