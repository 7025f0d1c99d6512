#pragma once
// What the ride scene needs for crashes and the ride menu: the grounds the loose parts settle under,
// the spawner's templates and the menu.
#include "engine/core/world.h"

namespace ks::content {

/// Adds "Bottom" and "Bottom2", the templates of "bikespawn" and the
/// ride menu. Needs "Canvas" and "bikespawn".
void addRideCrashObjects(World& world);

} // namespace ks::content
