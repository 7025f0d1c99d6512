#pragma once
// Registers every scene and template of the game with a world.
#include "engine/core/world.h"
#include "game/common/ranges.h"

namespace ks::content {

/// The build indexes the game's components load scenes by.
using ks::kGarageScene;
using ks::kRideScene;

/// Registers the scenes (by build index and name) and the templates loaded by name.
void registerAll(World& world);

} // namespace ks::content
