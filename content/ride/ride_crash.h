#pragma once
// What the ride scene needs for crashes and the ride menu: the obstacles, the grounds the loose
// parts settle under, the spawner's templates and the menu.
#include "engine/core/world.h"

namespace ks::content {

/// X positions of the obstacles on the course, metres from the spawn place.
inline constexpr float kObstacleAt[] = {1500.0f, 2600.0f, 3600.0f};

/// Adds the obstacles tagged "este", "Bottom" and "Bottom2", the templates of "bikespawn" and the
/// ride menu. Needs "Canvas" and "bikespawn".
void addRideCrashObjects(World& world);

} // namespace ks::content
