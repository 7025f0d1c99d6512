#pragma once
// Registers every scene and template of the game with a world.
#include "engine/core/world.h"

namespace ks::content {

/// Build index of the garage scene.
inline constexpr int kGarageScene = 0;
/// Build index of the ride world.
inline constexpr int kRideScene = 1;

/// Registers the scenes (by build index and name) and the templates loaded by name.
void registerAll(World& world);

} // namespace ks::content
