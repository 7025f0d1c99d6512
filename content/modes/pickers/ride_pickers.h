#pragma once
// The pickers of the ride menu: the track buttons (bought with coins, then chosen) on the menu's left,
// the drift-level and lava-level pickers on its right.
#include "engine/core/world.h"

namespace ks::content {

/// Adds the pickers to "gamemenu". Needs "gamemenu".
void addRidePickers(World& world);

} // namespace ks::content
