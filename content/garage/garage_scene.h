#pragma once
// The garage scene (build index 0).
#include <memory>

#include "content/bike/bike_paint.h"
#include "engine/core/world.h"

namespace ks::content {

/// Registers the garage scene; its bikes paint with the shared `paint`.
void registerGarageScene(World& world, std::shared_ptr<const BikePaint> paint);

} // namespace ks::content
