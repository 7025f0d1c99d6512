#pragma once
// Reading and writing the registered fields of components of other folders (the bike's BikeControl,
// the pop-up), which the modes reach only by name; and the release of the bike from the start line.
#include <string_view>

namespace ks {

class Component;
class World;

/// The float (or int) field `name`; throws MissingObject when the component has none.
float floatField(const Component& c, std::string_view name);
/// Writes a field; throws MissingObject when the component has none of that name.
void setFloatField(Component& c, std::string_view name, float value);
void setIntField(Component& c, std::string_view name, int value);

/// Frees the player's bike "mopo" to ride (its BikeControl's `alko` = 1) and sets its rigid body's
/// movement constraints to `constraints` alone.
void releaseBike(World& world, int constraints);

} // namespace ks
