#pragma once
// The ride world (build index 1): a straight test course along +x with the ride screen, the sound
// objects, and the bike spawner that builds the player's bike "mopo" at the spawn place.
#include <memory>

#include "content/bike/bike_paint.h"
#include "engine/core/world.h"

namespace ks::content {

/// Length of the course's road from the spawn place, metres.
inline constexpr float kCourseLength = 4000.0f;

/// Registers the ride scene under its build index and the name "ride"; `paint` is the bike models'
/// shared paint, which the spawner tints.
void registerRideScene(World& world, std::shared_ptr<const BikePaint> paint);

} // namespace ks::content
