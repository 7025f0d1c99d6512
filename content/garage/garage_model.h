#pragma once
// The garage's showroom bikes: the same look as each ride model, from the same table and builder, with
// no rider and no physics, every part slot "parts1" to "parts17", its body tagged "body1", and the
// bike's garage values on its `rendertiedot`.
#include <memory>
#include <string>

#include "content/bike/bike_paint.h"
#include "engine/core/world.h"

namespace ks::content {

/// Template name of bike `index`'s showroom model.
std::string garageModelName(int index);

/// Registers the 18 showroom models.
void registerGarageBikeModels(World& world, std::shared_ptr<const BikePaint> paint);

} // namespace ks::content
