#pragma once
// What the ride scene holds for a league race day: the referee "gamelogic", the AI rider "enemy"
// with its visible rider, the race-day table "enemyspawn", "restart", the finish and the start places,
// the cones, the start light, the race panels, the trophy and the skies.
#include <memory>

#include "content/bike/bike_paint.h"
#include "engine/core/world.h"

namespace ks::content {

/// World x of the 1/8-mile finish, and of the 1/4-mile and 1-mile ones ("spawnplace3", "spawnplace4").
/// The mile is cut short before the test course's ramp.
inline constexpr float kEighthMileAt = 420.0f;
inline constexpr float kQuarterMileAt = 840.0f;
inline constexpr float kMileAt = 1200.0f;
/// The opponent's lane, world z (the player rides at 0).
inline constexpr float kOpponentLane = 2.0f;

/// Adds the race day's objects. Needs "Canvas", "Main Camera", "gamemenu" and "bikespawn".
void addDragHeat(World& world, const BikePaint& paint);

} // namespace ks::content
