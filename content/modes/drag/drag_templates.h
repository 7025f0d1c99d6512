#pragma once
// The templates a drag heat loads by name: the opponent bikes "vastus" + type, made from the ride
// bike models' looks with tagged bodies and variant holders, and the four drag-strip sceneries.
#include <memory>

#include "content/bike/bike_paint.h"
#include "engine/core/world.h"

namespace ks::content {

/// Registers "vastus0" to "vastus17" and "rata1objektit" to "rata4objektit".
void registerDragTemplates(World& world, std::shared_ptr<const BikePaint> paint);

} // namespace ks::content
