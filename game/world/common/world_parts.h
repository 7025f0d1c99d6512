#pragma once
// What the ride world's components share: turning wheel children, showing one variant child, and
// reaching the bike's fields and the rider's fall by name.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace ks {

class Object;
class Transform;
class World;

namespace world {

/// Turns the children of `model` at `wheels` (in that order) by `degrees` Euler about their own axes.
/// A wheel the model lacks is skipped with one warning.
void turnWheels(Transform& model, std::initializer_list<int> wheels, Vec3 degrees);

/// Switches child `chosen` of `holder` on; with `othersOff` children 0 to `count` - 1 go off first.
/// A holder with fewer than `count` children is left alone with one warning.
void showVariant(Transform& holder, int count, int chosen, bool othersOff);

/// A float (or int) field of the component `className` on `object`, or nullopt (one warning) when
/// there is no such component or field.
std::optional<float> readField(Object& object, std::string_view className, std::string_view field);

/// The rider's fall: `BikeAnimation.kaatuunytt` on "Player" (nothing once the rider is down).
void riderFalls(World& world);

/// One warning per scene for `key`.
void warnOnce(World& world, const std::string& key, std::string_view message);

} // namespace world
} // namespace ks
