#pragma once
// The ride's pause and end-of-run menu "gamemenu" on "Canvas", and the pause button beside the
// ride controls.
#include "engine/core/world.h"

namespace ks::content {

/// Where "gamemenu" waits while the ride runs.
inline constexpr Vec3 kRideMenuHidden{9990, 0, 0};

/// Builds "gamemenu" (hidden) with its resume button as child 0, the end-of-run label, the heat
/// counter, the garage, scheme and restart buttons and the further ride panels; and "pausebutton".
/// Needs "Canvas".
void buildRideMenu(World& world);

} // namespace ks::content
