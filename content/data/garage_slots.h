#pragma once
// Where a garage bike model carries the part slots that its wheels do not (slots 5 to 17): one holder
// per slot, placed from the model's look, with five variant children each.
#include <vector>

#include "content/data/bikes.h"
#include "content/data/part_holder.h"

namespace ks::content {

/// The holders "parts5" to "parts17" of a model, placed on its visual body (origin at the rear axle).
std::vector<Holder> garageSlotHolders(const BikeLook& look);

} // namespace ks::content
