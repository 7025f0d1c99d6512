/*
 * Supplies the car template, the spawn place and the group name that the inherited hitnow uses,
 * and registers the inherited members by name.
 */
#include "game/world/traffic/tunneliin.h"

#include "game/world/names.h"

namespace ks {

void tunneliin::describe(Describe<tunneliin>& d) {
    d.name("tunneliin")
        .field<int>("hitted", &tunneliin::hitted)
        .templateName("autot", &tunneliin::autot)
        .method("hitnow", &tunneliin::hitnow);
}

std::string_view tunneliin::place() const {
    return world::names::kCarPlace;
}

std::string_view tunneliin::groupName() const {
    return world::names::kCars;
}

} // namespace ks
