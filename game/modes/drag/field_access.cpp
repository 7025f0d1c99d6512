/*
 * Turns field access by name, which reports failure through an empty optional or false, into calls
 * that throw, so a wrong name stops the caller at once. The release of the bike is built on the
 * same calls.
 */
#include "game/modes/drag/field_access.h"

#include <string>

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/names.h"

namespace ks {

namespace {

[[noreturn]] void missing(const Component& c, std::string_view name) {
    throw MissingObject("'" + c.name() + "' has no field " + std::string(name));
}

} // namespace

float floatField(const Component& c, std::string_view name) {
    std::optional<Value> v = c.getField(name);
    if (!v)
        missing(c, name);
    std::optional<Value> f = convertValue(*v, Kind::Float);
    // A field that exists but cannot be converted to float is reported just like a missing one.
    if (!f)
        missing(c, name);
    return std::get<float>(*f);
}

void setFloatField(Component& c, std::string_view name, float value) {
    if (!c.setField(name, value))
        missing(c, name);
}

void setIntField(Component& c, std::string_view name, int value) {
    if (!c.setField(name, value))
        missing(c, name);
}

void releaseBike(World& world, int constraints) {
    Object& bike = world.require(modes::names::kBike);
    // Written first, so if the field is missing the constraints stay unchanged.
    setIntField(bike.requireComponentNamed(modes::names::kBikeControl), modes::names::kAlko, 1);
    bike.requireComponent<Rigidbody>().constraints = constraints;
}

} // namespace ks
