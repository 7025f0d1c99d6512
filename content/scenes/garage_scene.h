#pragma once
// The garage scene (build index 0).
#include "engine/core/world.h"

namespace ks::content {

/// Builds the garage's objects into `world`.
void buildGarageScene(World& world);

} // namespace ks::content
