#pragma once
// The ride world (build index 1): a straight test course along +x with the ride screen, the sound
// objects and the player's bike "mopo" at the spawn place.
#include "engine/core/world.h"

namespace ks::content {

/// The bike model the ride starts with until the bike spawner picks it from the saved game.
inline constexpr const char* kFirstRideBike = "mopo1manki";
/// Length of the course's road from the spawn place, metres.
inline constexpr float kCourseLength = 4000.0f;

/// Registers the ride scene under its build index and the name "ride".
void registerRideScene(World& world);

} // namespace ks::content
