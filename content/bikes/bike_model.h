#pragma once
// The ride bike models: one builder makes every model of content/data/bikes from its description, and
// registers it as a template under its resource name.
#include <memory>

#include "content/bikes/bike_paint.h"
#include "content/data/bikes.h"
#include "engine/core/world.h"

namespace ks::content {

/// Template name of the wheels' dust and skid particles the bikes make on first ground contact.
inline constexpr const char* kWheelParticleTemplate = "wheelparticles";

/// Child 0 of every model: the group of its live parts (sounds, wheel particles) that a pause switches off.
inline constexpr const char* kLivePartsName = "liveparts";

/// Height of a model's root above flat ground when it rests on its wheels, metres: where to place it
/// so that it does not drop (a drop starts the drive model's coasting push).
float restingHeight(const BikeModel& model);

/// Registers every described model, and the wheel particle template, with the world.
void registerBikeModels(World& world, std::shared_ptr<const BikePaint> paint);

} // namespace ks::content
